#include "protocol/names.h"

#include <gtest/gtest.h>

#include "rig/blank_names.h"

namespace protocol {
namespace {

TEST(Names, ANameIsBlankOnlyWhenNoCharacterOfItShows) {
    EXPECT_TRUE(IsBlankName(""));
    for (const std::string& name : rig::BlankNames()) EXPECT_TRUE(IsBlankName(name)) << name;
    // Beside those, the neighbours of the invisible characters, and bytes that the board would show as a mark.
    std::vector<std::string> shown = rig::kNamesWithAnInvisibleInside;
    shown.insert(shown.end(), {"!", "\u00A1", "\u3163", "\u2801", "\u2010", "\u205E", "\uFE10", "\U000E1000", "\u0600",
                               "\xFF", " \xE3\x85"});
    for (const std::string& name : shown) EXPECT_FALSE(IsBlankName(name)) << name;
}

TEST(Names, TheEndsThatDrawNothingComeOffAndACharacterThatDrawsNothingIsFoundAnywhere) {
    for (const std::string& name : rig::WithInvisibleEnds("Bob")) {
        EXPECT_EQ(TrimName(name), "Bob") << name;
        EXPECT_TRUE(HoldsInvisibleCharacter(name)) << name;
    }
    std::vector<std::string> inside = rig::WithInvisibleInside("Bob");
    inside.insert(inside.end(), rig::kNamesWithAnInvisibleInside.begin(), rig::kNamesWithAnInvisibleInside.end());
    for (const std::string& name : inside) EXPECT_TRUE(HoldsInvisibleCharacter(TrimName(name))) << name;
    // The plain space shows only between other characters.
    std::vector<std::string> shown = rig::kNamesThatShow;
    shown.insert(shown.end(), {"Bob", "B o  b", "\u2010Bob\u205E", "\xFF"});
    for (const std::string& name : shown) {
        EXPECT_EQ(TrimName(name), name) << name;
        EXPECT_FALSE(HoldsInvisibleCharacter(name)) << name;
    }
    EXPECT_TRUE(HoldsInvisibleCharacter(" Bob"));
    EXPECT_TRUE(HoldsInvisibleCharacter("Bob "));
    EXPECT_EQ(TrimName(""), "");

    // A byte that belongs to no character shows, so the ends come off only as far as it, and a character that draws
    // nothing is found beside it.
    for (const auto& [name, trimmed] :
         std::vector<std::pair<std::string, std::string>>{{"\u200B\xFF\u200B", "\xFF"},
                                                          {"\u200B\x80", "\x80"},
                                                          {"\xE2\x80 ", "\xE2\x80"},
                                                          {" \xE2\x80\x8B\x8B", "\x8B"},
                                                          {"\xF0\x9F\u200B", "\xF0\x9F"}}) {
        EXPECT_EQ(TrimName(name), trimmed) << name;
    }
    EXPECT_TRUE(HoldsInvisibleCharacter("B\xFF\u200Bob"));
}

}  // namespace
}  // namespace protocol
