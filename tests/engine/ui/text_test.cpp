/*
 * Checks how text is broken into lines, which tags colour it, how white space is trimmed and that
 * no letter is missing from the overlay. Lines turns a typeset back into a string, so that breaks
 * can be compared as text; the last test counts vertices instead.
 */
#include "engine/ui/text.h"

#include "engine/core/utf8.h"
#include "widget_test.h"

namespace engine {
namespace {

using Texts = WidgetTest;

/// The characters shown, with a bar wherever a new line begins.
std::string Lines(const Typeset& set) {
    std::u32string lines;
    for (std::size_t i = 0; i < set.letters.size(); ++i) {
        // Letters of one line share the same pen height, so a change marks a new line.
        if (i > 0 && set.letters[i].pen.y != set.letters[i - 1].pen.y) lines += '|';
        lines += set.letters[i].code;
    }
    return EncodeUtf8(lines);
}

TEST_F(Texts, LinesBreakAsEachLanguageExpectsAndAlwaysFit) {
    Text& text = Put<Text>({}, {150, 90});
    const std::pair<const char*, const char*> cases[] = {
        {"Drive faster", "Drive |faster"},     {"I am a go go", "I am a |go go"},   {"Overtaking", "Overtaking"},
        {"金币不足，再来", "金币不|足，再来"}, {"다시 시작하기", "다시 |시작하기"},
    };
    for (const auto& [words, lines] : cases) {
        text.setText(words);
        // Spaces stay at the end of a line. In the Chinese case the fourth character moves down,
        // since the comma after it may not begin a line.
        EXPECT_EQ(Lines(text.typeset()), lines);
    }
    text.setText(std::string(120, 'W'));
    EXPECT_LE(text.typeset().extent.x, 151);
    EXPECT_LE(text.typeset().extent.y, 91);
}

TEST_F(Texts, OnlyWellFormedTagsInRichTextAreObeyed) {
    Text& text = Put<Text>({}, {1900, 100});
    // The second closing tag has no opening one and #12 is no full colour, so both are shown as
    // written; the stray byte becomes U+FFFD.
    text.setText("a<color=#FF0000>b</color>c</color><color=#12>\xff");
    EXPECT_EQ(Lines(text.typeset()), "abc</color><color=#12>\uFFFD");
    EXPECT_EQ(text.typeset().letters[1].color, kRed);
    EXPECT_EQ(text.typeset().letters[2].color, std::nullopt);

    text.setPlainText("<color=#FF0000>b</color>");
    EXPECT_EQ(Lines(text.typeset()), "<color=#FF0000>b</color>");
}

TEST(WhiteSpace, IsTrimmedAtTheEndsOnlyAndBrokenBytesAreKept) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\u3000 Ann\u00a0Lee\t\r\n", "Ann\u00a0Lee"},
        {" \u2003\u3000", ""},
        {"\xe3\x80 a", "\xe3\x80 a"},  // a full-width space cut short
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(TrimWhiteSpace(text), trimmed);
}

TEST_F(Texts, NoGlyphIsLostWhenTheAtlasFillsUp) {
    std::u32string many;
    for (char32_t code = 0x4e00; many.size() < 150; ++code) many += code;
    Text& text = Put<Text>({}, {1900, 1000});
    text.setFontSize(100);
    text.setText(EncodeUtf8(many));
    // At this size the scale is 2, so 150 different glyphs are needed at 200 pixels. One that
    // found no room would leave four vertices too few.
    testHost.screen = {3840, 2160};
    EXPECT_EQ(BuildOverlay().vertices.size(), 4 * many.size());
}

}  // namespace
}  // namespace engine
