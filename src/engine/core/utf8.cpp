#include "engine/core/utf8.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The lowest character that takes one, two, three and four bytes.
constexpr std::array<char32_t, 4> kLowest{0, 0x80, 0x800, 0x10000};

/// Takes a well-formed character off the front of the text, or nothing.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    const std::size_t ones = std::countl_one(lead);
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || length > kLowest.size() || length > text.size()) return std::nullopt;

    char32_t code = lead & (0x7f >> ones);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < kLowest[length - 1] || code > 0x10ffff || surrogate) return std::nullopt;
    text.remove_prefix(length);
    return code;
}

/// Unicode's White_Space property, in UTF-8, which never begins a character inside another.
constexpr std::array<std::string_view, 25> kWhiteSpace{
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00a0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto code = TakeCharacter(text);
        if (!code) text.remove_prefix(1);
        characters += code.value_or(kReplacement);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        int following = (code >= kLowest[1]) + (code >= kLowest[2]) + (code >= kLowest[3]);
        const int mark = following == 0 ? 0 : 0xff80 >> following;
        text += static_cast<char>(mark | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
    }
    return text;
}

std::string_view TrimWhiteSpace(std::string_view text) {
    // The length of the white space that the text begins or ends with, or 0.
    const auto spaceAt = [&](bool front) -> std::size_t {
        for (const std::string_view space : kWhiteSpace) {
            if (front ? text.starts_with(space) : text.ends_with(space)) return space.size();
        }
        return 0;
    };
    while (const std::size_t length = spaceAt(true)) text.remove_prefix(length);
    while (const std::size_t length = spaceAt(false)) text.remove_suffix(length);
    return text;
}

}  // namespace engine
