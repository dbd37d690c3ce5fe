#include "protocol/names.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "protocol/wire.h"

namespace protocol {
namespace {

using Range = std::pair<char32_t, char32_t>;

/// What a byte that belongs to no character stands for: the replacement character, which shows.
constexpr char32_t kShown = 0xFFFD;

/// From first to last, in order. Beside white space and the controls these are the fillers, which stand for a part of
/// a syllable or a pattern that is not there, and the characters that only join, part, steer or vary their neighbours.
/// Scripts that use the joiners inside words, such as Persian and the emoji sequences, cannot use them in a name, since
/// a look-alike of any name could hide behind the same characters.
constexpr std::array<Range, 22> kInvisible{{
    {0x0000, 0x0020},    // the controls and the space
    {0x007F, 0x00A0},    // delete, the second set of controls and the no-break space
    {0x00AD, 0x00AD},    // the soft hyphen, shown only where a line breaks
    {0x034F, 0x034F},    // the grapheme joiner
    {0x061C, 0x061C},    // the Arabic letter mark
    {0x115F, 0x1160},    // the Hangul fillers for a leading consonant and a vowel
    {0x1680, 0x1680},    // the Ogham space
    {0x17B4, 0x17B5},    // the Khmer inherent vowels
    {0x180B, 0x180F},    // the Mongolian variation selectors and vowel separator
    {0x2000, 0x200F},    // the spaces of type, the zero-width space, the joiners and the direction marks
    {0x2028, 0x202F},    // the line and paragraph separators, the embeddings and the narrow no-break space
    {0x205F, 0x206F},    // the mathematical space, the word joiner, the invisible operators and the isolates
    {0x2800, 0x2800},    // the blank Braille pattern
    {0x3000, 0x3000},    // the ideographic space
    {0x3164, 0x3164},    // the Hangul filler
    {0xFE00, 0xFE0F},    // the variation selectors
    {0xFEFF, 0xFEFF},    // the zero-width no-break space
    {0xFFA0, 0xFFA0},    // the half-width Hangul filler
    {0xFFF0, 0xFFF8},    // kept free to be ignored
    {0x1BCA0, 0x1BCA3},  // the shorthand format controls
    {0x1D173, 0x1D17A},  // the musical format controls
    {0xE0000, 0xE0FFF},  // the tags and the further variation selectors
}};

bool IsInvisible(char32_t point) {
    const auto after = std::upper_bound(kInvisible.begin(), kInvisible.end(), point,
                                        [](char32_t code, const Range& range) { return code < range.first; });
    return after != kInvisible.begin() && point <= std::prev(after)->second;
}

/// Takes a character off the front of the text. A byte that belongs to no well-formed character comes off alone, as
/// one that shows.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length > text.size() || !IsUtf8(text.substr(0, length))) {
        text.remove_prefix(1);
        return kShown;
    }
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (const char follower : text.substr(1, length - 1)) point = point << 6 | (follower & 0x3F);
    text.remove_prefix(length);
    return point;
}

/// The length of the well-formed character that the text ends with, or 0 where its last byte belongs to none.
std::size_t LastCharacterLength(std::string_view text) {
    for (std::size_t length = 1; length <= std::min<std::size_t>(text.size(), 4); ++length) {
        const std::string_view last = text.substr(text.size() - length);
        if ((static_cast<unsigned char>(last[0]) & 0xC0) != 0x80) return IsUtf8(last) ? length : 0;
    }
    return 0;
}

}  // namespace

bool IsBlankName(std::string_view name) {
    while (!name.empty()) {
        if (!IsInvisible(TakeCharacter(name))) return false;
    }
    return true;
}

std::string_view TrimName(std::string_view name) {
    for (std::string_view rest = name; !rest.empty() && IsInvisible(TakeCharacter(rest));) name = rest;
    while (const std::size_t length = LastCharacterLength(name)) {
        std::string_view last = name.substr(name.size() - length);
        if (!IsInvisible(TakeCharacter(last))) break;
        name.remove_suffix(length);
    }
    return name;
}

bool HoldsInvisibleCharacter(std::string_view name) {
    if (TrimName(name).size() != name.size()) return true;
    while (!name.empty()) {
        const char32_t point = TakeCharacter(name);
        if (point != U' ' && IsInvisible(point)) return true;
    }
    return false;
}

}  // namespace protocol
