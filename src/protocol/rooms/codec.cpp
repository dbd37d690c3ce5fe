/*
 * Writes and reads room messages as MessagePack arrays and gathers encoded messages into packets.
 * A record names its members through Fields, and both directions walk that one list, so its order
 * is the order on the wire. Write builds JSON for Pack; Read works on what Unpack returns and
 * gives false at the first mismatch, which makes Decode drop the whole packet. Encode yields a
 * single bare message, while the decoders expect a list, so encoded messages have to pass through
 * Packet, which puts the array header in front.
 */
#include "protocol/rooms/codec.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "protocol/wire.h"

namespace protocol::rooms {
namespace {

using nlohmann::json;

constexpr WireLimits kRequestLimits{.bytes = kMaxRequestPacketBytes, .depth = 8, .values = 2048};
constexpr WireLimits kNoticeLimits{.bytes = 1024 * 1024, .depth = 8, .values = 128 * 1024};

// A type with a static Fields that accepts it can be written and read without code of its own
// here, provided that Shapes knows the types of its fields.
template <class T>
concept Record = requires(T& record) {
    T::Fields(record);
};

/// The shapes of the wire, each written and read side by side. Read is false for anything that Write cannot have
/// made. They are members of one class so that they can call each other in any order.
struct Shapes {
    static json Write(bool value) { return value; }
    static bool Read(const json& in, bool& out) {
        if (in.is_boolean()) out = in.get<bool>();
        return in.is_boolean();
    }

    template <class Integer>
    requires std::is_integral_v<Integer>
    static json Write(Integer value) { return value; }
    template <class Integer>
    requires std::is_integral_v<Integer>
    static bool Read(const json& in, Integer& out) {
        if (!in.is_number_integer()) return false;
        // A double holds integers exactly up to 2 to the 53rd, and one comparison then serves
        // signed and unsigned types: -1 lies below the minimum of an unsigned type and is refused
        // instead of wrapping.
        const auto wide = in.get<double>();
        if (wide < std::numeric_limits<Integer>::min() || wide > std::numeric_limits<Integer>::max()) return false;
        out = static_cast<Integer>(wide);
        return true;
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    static json Write(Enum value) { return static_cast<std::underlying_type_t<Enum>>(value); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    static bool Read(const json& in, Enum& out) {
        std::underlying_type_t<Enum> number{};
        const bool read = Read(in, number);
        out = static_cast<Enum>(number);
        return read;
    }

    static json Write(float value) { return value; }
    static bool Read(const json& in, float& out) {
        if (!in.is_number_float()) return false;
        const auto wide = in.get<double>();
        const bool fits = std::abs(wide) <= std::numeric_limits<float>::max();
        // Casting a double beyond the range of float is undefined, so 1e300 becomes infinity
        // instead. NaN fails the comparison and becomes infinity as well, and -1e300 loses its
        // sign. The read still succeeds in these cases, so a float that was read can be infinite.
        out = fits ? static_cast<float>(wide) : std::numeric_limits<float>::infinity();
        return true;
    }

    static json Write(const std::string& text) { return text; }
    static bool Read(const json& in, std::string& out) {
        if (in.is_string()) out = in.get_ref<const std::string&>();
        return in.is_string() && out.size() <= kMaxTextBytes;
    }

    static json Write(const Vector& vector) { return vector; }
    // Exactly three floats; a shorter or longer array is refused.
    static bool Read(const json& in, Vector& out) { return ReadFields(in, 0, std::tie(out[0], out[1], out[2])); }

    /// The wire tells the kinds of value apart by itself, so they need no index.
    static json Write(const Value& value) {
        return std::visit([](const auto& held) { return Write(held); }, value);
    }
    static bool Read(const json& in, Value& out) {
        // The type on the wire picks the alternative: 1 comes back as an integer and 1.0 as a
        // float. An integer too large for 32 bits fails rather than becoming a float, and whatever
        // matches none of these tests has to be a Vector.
        if (in.is_boolean()) return Read(in, out.emplace<bool>());
        if (in.is_number_integer()) return Read(in, out.emplace<std::int32_t>());
        if (in.is_number_float()) return Read(in, out.emplace<float>());
        if (in.is_string()) return Read(in, out.emplace<std::string>());
        return Read(in, out.emplace<Vector>());
    }

    /// Keys and values in turn, since a map would not keep their order.
    static json Write(const Table& table) {
        // Two entries, a = 1 and b = true, go out as the four items a, 1, b, true.
        json out = Array(2 * table.size());
        for (const auto& [key, value] : table) {
            out.push_back(key);
            out.push_back(Write(value));
        }
        return out;
    }
    static bool Read(const json& in, Table& out) {
        // An even size means that each key has a value behind it, so the loop can read the item
        // after the key without a further check.
        if (!in.is_array() || in.size() % 2 != 0 || in.size() > 2 * kMaxTableEntries) return false;
        for (std::size_t at = 0; at < in.size(); at += 2) {
            std::string key;
            Value value;
            if (!Read(in[at], key) || key.size() > kMaxKeyBytes || !Read(in[at + 1], value)) return false;
            out.Set(key, std::move(value));
        }
        return true;
    }

    template <class T>
    static json Write(const std::optional<T>& value) {
        return value ? Write(*value) : json();
    }
    template <class T>
    static bool Read(const json& in, std::optional<T>& out) {
        // A null leaves the target untouched, so it should come in empty. Otherwise emplace makes
        // a fresh value for Read to fill.
        return in.is_null() || Read(in, out.emplace());
    }

    template <class T>
    static json Write(const std::vector<T>& items) {
        json out = Array(items.size());
        for (const T& item : items) out.push_back(Write(item));
        return out;
    }
    template <class T>
    static bool Read(const json& in, std::vector<T>& out) {
        if (!in.is_array()) return false;
        // The size counts items that are already unpacked, so the memory reserved is in keeping
        // with what arrived.
        out.reserve(in.size());
        for (const json& item : in) {
            if (!Read(item, out.emplace_back())) return false;
        }
        return true;
    }

    template <Record T>
    static json Write(const T& record) {
        return WriteFields(T::Fields(record));
    }
    template <Record T>
    static bool Read(const json& in, T& out) {
        return ReadFields(in, 0, T::Fields(out));
    }

    template <Record... Kinds>
    static json Write(const std::variant<Kinds...>& message) {
        return std::visit(
            [&]<class T>(const T& held) {
                // The index of the alternative goes in front of its fields: the third alternative
                // with fields x and y becomes 2, x, y. Reordering the alternatives therefore
                // changes the wire.
                return WriteFields(std::tuple_cat(std::tuple(message.index()), T::Fields(held)));
            },
            message);
    }
    template <Record... Kinds>
    static bool Read(const json& in, std::variant<Kinds...>& out) {
        std::uint8_t kind = 0;
        if (!in.is_array() || in.empty() || !Read(in[0], kind)) return false;
        std::uint8_t index = 0;
        // The index counts up along the alternatives until it equals the kind, and only that one
        // is emplaced and read, from place 1 on. For kind 2 the first two comparisons fail and the
        // third alternative is read. A kind past the last matches nothing, which gives false.
        return ((kind == index++ && ReadFields(in, 1, Kinds::Fields(out.template emplace<Kinds>()))) || ...);
    }

    template <class... Fields>
    static json WriteFields(const std::tuple<Fields...>& fields) {
        json out = Array(sizeof...(Fields));
        // The comma fold pushes the fields strictly in the order of the tuple, which is what lets
        // ReadFields find them by place.
        std::apply([&](const auto&... field) { (out.push_back(Write(field)), ...); }, fields);
        return out;
    }
    template <class... Fields>
    static bool ReadFields(const json& in, std::size_t at, std::tuple<Fields&...> fields) {
        // The place to start from is 0 for a record and 1 behind a variant's index. Demanding the
        // exact size keeps the reads below in bounds and refuses surplus items.
        if (!in.is_array() || in.size() != at + sizeof...(Fields)) return false;
        return std::apply([&](auto&... field) { return (Read(in[at++], field) && ...); }, fields);
    }

    static json Array(std::size_t capacity) {
        json array = json::array();
        // The JSON type has no reserve of its own, so it is called on the vector inside.
        array.get_ref<json::array_t&>().reserve(capacity);
        return array;
    }
};

template <class Message>
std::optional<std::vector<Message>> Decode(std::string_view packet, const WireLimits& limits) {
    const std::optional<json> in = Unpack(packet, limits);
    std::vector<Message> messages;
    if (!in || !Shapes::Read(*in, messages)) return std::nullopt;
    return messages;
}

}  // namespace

std::string Encode(const Request& request) {
    return Pack(Shapes::Write(request));
}

std::string Encode(const Notice& notice) {
    return Pack(Shapes::Write(notice));
}

void Packet::Add(std::string_view encoded) {
    // The header of a MessagePack array with a 16-bit length, which Take fills in.
    if (bytes_.empty()) bytes_.assign("\xDC\0\0", 3);
    // Encoded messages can simply be joined, because the items of a MessagePack array follow its
    // header with nothing between them.
    bytes_ += encoded;
    ++messages_;
}

std::string Packet::Take() {
    if (messages_ > 0) {
        // The count goes high byte first: 300 messages give the bytes 1 and 44. Two bytes can
        // count up to 65535. Without messages there is no header to fill in, and the result is an
        // empty string.
        bytes_[1] = static_cast<char>(messages_ >> 8);
        bytes_[2] = static_cast<char>(messages_ & 0xFF);
    }
    messages_ = 0;
    // Leaves the buffer empty, which is how Add knows that it must start a new header.
    return std::exchange(bytes_, {});
}

std::optional<std::vector<Request>> DecodeRequests(std::string_view packet) {
    auto requests = Decode<Request>(packet, kRequestLimits);
    // The wire limits cover bytes, depth and values, so the number of requests needs a check of
    // its own.
    if (requests && requests->size() > kMaxRequestsPerPacket) return std::nullopt;
    return requests;
}

std::optional<std::vector<Notice>> DecodeNotices(std::string_view packet) {
    return Decode<Notice>(packet, kNoticeLimits);
}

}  // namespace protocol::rooms
