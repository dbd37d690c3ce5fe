#include "protocol/wire.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace protocol {
namespace {

using nlohmann::json;

/// Builds the value as the parser reports it, and stops the parser, which recurses, as soon as a limit is passed.
class BoundedBuilder final : public nlohmann::json_sax<json> {
public:
    BoundedBuilder(json& root, const WireLimits& limits) : root_(root), limits_(limits) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return IsUtf8(value) && Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(std::move(value)); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) override { return false; }

    bool key(string_t& value) override {
        key_ = std::move(value);
        return IsUtf8(key_);
    }

private:
    json* Add(json value) {
        if (++values_ > limits_.values) return nullptr;
        if (open_.empty()) return &(root_ = std::move(value));
        json& parent = *open_.back();
        return parent.is_array() ? &parent.emplace_back(std::move(value)) : &(parent[key_] = std::move(value));
    }

    bool Open(json container) {
        json* added = open_.size() < limits_.depth ? Add(std::move(container)) : nullptr;
        if (added) open_.push_back(added);
        return added;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    const WireLimits& limits_;
    std::vector<json*> open_;
    std::string key_;
    std::size_t values_ = 0;
};

}  // namespace

std::string Pack(const json& value) {
    std::string bytes;
    json::to_msgpack(value, bytes);
    return bytes;
}

std::optional<json> Unpack(std::string_view bytes, const WireLimits& limits) {
    if (bytes.size() > limits.bytes) return std::nullopt;
    json value;
    BoundedBuilder builder(value, limits);
    if (!json::sax_parse(bytes.begin(), bytes.end(), &builder, json::input_format_t::msgpack)) return std::nullopt;
    return std::optional<json>(std::in_place, std::move(value));
}

bool IsUtf8(std::string_view text) {
    constexpr char32_t kSmallestWithFollowers[] = {0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        if (lead < 0x80) continue;
        const std::size_t followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        if (lead < 0xC0 || lead > 0xF4 || text.size() - at < followers) return false;
        char32_t point = lead & (0x3F >> followers);
        for (const char follower : text.substr(at, followers)) {
            if ((follower & 0xC0) != 0x80) return false;
            point = point << 6 | (follower & 0x3F);
        }
        const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        if (point < kSmallestWithFollowers[followers] || point > 0x10FFFF || surrogate) return false;
        at += followers;
    }
    return true;
}

}  // namespace protocol
