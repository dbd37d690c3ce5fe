/*
 * Reads text into letters and looks for a size at which they fit a box. SetType measures the
 * advances once, in ems, then breaks lines again at ever smaller sizes; a smaller size only means
 * more ems of room, so nothing is measured twice. Balance may even out the lines, and Place at
 * last turns ems into units and gives each letter its pen. Lines are index ranges into the one
 * vector of letters, so that vector must keep its order and length throughout.
 */
#include "engine/ui/text/typesetter.h"

#include <charconv>

#include "engine/core/utf8.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// From the top of a line, which is one em high, to its baseline. This puts capitals and digits in the middle.
constexpr float kBaselineEms = 0.855f;
// Compounds: a style of 36 is tried at 36, 34.2, 32.49 and so on.
constexpr float kShrinkStep = 0.95f;
/// A word that is too long makes the text shrink this far before it is broken in two.
constexpr float kWholeWordsDownTo = 0.6f;
// The first share below this, about 0.194, is accepted even if the text still does not fit, which
// ends the search.
constexpr float kSmallestShare = 0.2f;
// Slack for rounding, so that text measured for a box also fits it when set again.
constexpr float kToleranceEms = 0.01f;

// Covers [begin, end), with the newline or the trailing spaces that end it. `ems` leaves out the
// spaces at which it wrapped.
struct Line {
    std::size_t begin, end;
    float ems;
};

// `ems` is the width of the widest line and the height of all lines together.
struct Paragraphs {
    std::vector<Line> lines;
    vec2 ems;
};

/// Takes a well-formed <color=#RRGGBB> or <color=#RRGGBBAA> off the front of the text, or nothing.
std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::string_view kOpening = "<color=#";
    if (!text.starts_with(kOpening)) return std::nullopt;
    const char* first = text.data() + kOpening.size();
    const char* last = text.data() + text.size();
    std::uint32_t hex = 0;
    // Parsing stops at the first character that is not a hex digit. Too many digits are all passed
    // over, so the count below rejects them. The test for `last` must precede the look at `*end`,
    // as the text may stop there.
    const char* end = std::from_chars(first, last, hex, 16).ptr;
    const auto digits = end - first;
    if ((digits != 6 && digits != 8) || end == last || *end != '>') return std::nullopt;
    text.remove_prefix(end + 1 - text.data());
    // With ff000080, the shift leaves ff0000 and the alpha is 128 / 255, about a half.
    return digits == 6 ? Rgb(hex) : Rgb(hex >> 8, (hex & 0xff) / 255.0f);
}

/// Chinese is written without spaces and breaks anywhere. Korean breaks between words, like English.
bool IsIdeographic(char32_t code) {
    // Hangul syllables begin at 0xac00, outside both ranges, which leaves Korean to break at its
    // spaces.
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // The space is among them so that a run of spaces stays at the end of its line, and the next
    // line begins with a word.
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。、！？：；）》”」…";
    constexpr std::u32string_view kNeverLast = U"(（《“「";
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || IsIdeographic(before) || IsIdeographic(after);
}

/// Where the line that begins at `begin` ends. Here and below, advances are still in ems.
std::size_t LineEnd(const std::vector<Letter>& letters, std::size_t begin, float room, bool splitsWords) {
    float width = 0;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        const char32_t code = letters[i].code;
        if (code == '\n') return i + 1;
        if (i > begin && MayBreakBetween(letters[i - 1].code, code)) lastBreak = i;
        width += letters[i].advance;
        // Spaces may hang over the edge. The first letter is accepted however wide it is, so each
        // line takes at least one and BreakLines moves on. With letters 1 em wide and room for 4,
        // "ab cde" overflows at 'd' and breaks at index 3, before 'c'.
        if (width <= room || code == ' ' || i == begin) continue;
        if (lastBreak > begin) return lastBreak;
        // Without splitting, a word that is too long runs on to the next break, and its excess
        // width tells SetType to shrink.
        if (splitsWords) return i;
    }
    return letters.size();
}

Paragraphs BreakLines(const std::vector<Letter>& letters, const TextStyle& style, float room, bool splitsWords) {
    Paragraphs broken;
    for (std::size_t begin = 0; begin < letters.size();) {
        Line line{begin, LineEnd(letters, begin, room, splitsWords), 0};
        std::size_t inkEnd = line.end;
        while (line.end < letters.size() && inkEnd > begin && letters[inkEnd - 1].code == ' ') --inkEnd;
        for (std::size_t i = begin; i < inkEnd; ++i) line.ems += letters[i].advance;
        broken.ems.x = std::max(broken.ems.x, line.ems);
        broken.lines.push_back(line);
        begin = line.end;
    }
    // Empty text still has one line, which gives it a height and a place for `end`.
    if (broken.lines.empty()) broken.lines.push_back({0, 0, 0});
    // The first line is one em high and the others add the spacing: 3 lines at 1.25 make 3.5.
    broken.ems.y = 1 + (broken.lines.size() - 1) * style.lineSpacing;
    return broken;
}

/// The same number of lines, of lengths as even as can be, so that no word is left alone on the last.
Paragraphs Balance(const std::vector<Letter>& letters, const TextStyle& style, Paragraphs broken) {
    while (broken.lines.size() > 1) {
        // Asks for a little less than the widest line. Words of 4, 4 and 2 ems with spaces of 1
        // first stand as 9 and 2; room for 8.99 gives 4 and 7; room for 6.99 would need a third
        // line, so 4 and 7 stay. Each accepted result is narrower than the last, so this ends.
        Paragraphs narrower = BreakLines(letters, style, broken.ems.x - kToleranceEms, false);
        if (narrower.lines.size() != broken.lines.size() || narrower.ems.x >= broken.ems.x) break;
        broken = std::move(narrower);
    }
    return broken;
}

void MeasureLetters(std::vector<Letter>& letters, Face face) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t next = i + 1 < letters.size() ? letters[i + 1].code : 0;
        // Control characters such as the newline stay in the list but take no width.
        letters[i].advance = letters[i].code < ' ' ? 0 : Advance(face, letters[i].code, next);
    }
}

Typeset Place(std::vector<Letter> letters, const Paragraphs& broken, const TextStyle& style, float size, Rect box) {
    Typeset set{.letters = std::move(letters), .size = size, .extent = broken.ems * size};
    // The enum counts 0, 1, 2 for none, half or all of the spare height above. With 60 to spare,
    // Middle puts 30 there. `align` works the same way across.
    const float spareAbove = (box.size().y - set.extent.y) * static_cast<int>(style.verticalAlign) / 2;
    float baseline = box.max.y - spareAbove - kBaselineEms * size;
    for (const Line& line : broken.lines) {
        set.end = {box.min.x + (box.size().x - line.ems * size) * static_cast<int>(style.align) / 2, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Letter& letter = set.letters[i];
            letter.pen = set.end;
            // From here on advances are in units, so a letter may be placed only once.
            letter.advance *= size;
            set.end.x += letter.advance;
        }
        baseline -= style.lineSpacing * size;
    }
    return set;
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool rich) {
    constexpr std::string_view kClosing = "</color>";
    std::vector<Letter> letters;
    // A stack whose bottom entry means no colour of its own. It is never popped, so a closing tag
    // without an opening one is shown as text.
    std::vector<std::optional<Color>> colors(1);
    while (!text.empty()) {
        if (const auto color = rich ? TakeColorTag(text) : std::nullopt) {
            colors.push_back(color);
        } else if (colors.size() > 1 && text.starts_with(kClosing)) {
            colors.pop_back();
            text.remove_prefix(kClosing.size());
        } else {
            // The search starts at 1, so a '<' that begins no tag is taken as text and the loop
            // moves on: "a<b" is read as "a" and "<b". Cutting there splits no character, as '<'
            // never occurs inside a longer UTF-8 sequence.
            const std::string_view run = text.substr(0, text.find('<', 1));
            for (const char32_t code : DecodeUtf8(run)) letters.push_back({.code = code, .color = colors.back()});
            text.remove_prefix(run.size());
        }
    }
    return letters;
}

Typeset SetType(std::vector<Letter> letters, const TextStyle& style, Rect box) {
    MeasureLetters(letters, style.face);
    for (float share = 1;; share *= kShrinkStep) {
        const float size = style.size * share;
        const vec2 room = box.size() / size + kToleranceEms;
        // Unwrapped text gets endless room here but is still held to the box below, so it shrinks
        // instead of wrapping. Words may be split from the tenth step on, where the share is about
        // 0.599.
        Paragraphs broken = BreakLines(letters, style, style.wraps ? room.x : kUnbounded, share < kWholeWordsDownTo);
        const bool fits = broken.ems.x <= room.x && broken.ems.y <= room.y;
        if (!fits && share >= kSmallestShare) continue;
        // Keeps the number of lines and never widens them, so what fitted still fits.
        if (style.wraps && style.align == Align::Centre) broken = Balance(letters, style, std::move(broken));
        return Place(std::move(letters), broken, style, size, box);
    }
}

}  // namespace engine
