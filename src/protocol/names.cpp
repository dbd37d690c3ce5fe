#include "protocol/names.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "protocol/wire.h"

namespace protocol {
namespace {

using Range = std::pair<char32_t, char32_t>;

/// From first to last, in order. Beside white space and the controls these are the fillers, which stand for a part of
/// a syllable or a pattern that is not there, and the characters that only join, part, steer or vary their neighbours.
/// Scripts that use the joiners and marks inside words keep them: only a name of nothing else is blank.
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

/// Takes a character off the front of well-formed UTF-8.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (const char follower : text.substr(1, length - 1)) point = point << 6 | (follower & 0x3F);
    text.remove_prefix(length);
    return point;
}

}  // namespace

bool IsBlankName(std::string_view name) {
    if (!IsUtf8(name)) return false;
    while (!name.empty()) {
        if (!IsInvisible(TakeCharacter(name))) return false;
    }
    return true;
}

}  // namespace protocol
