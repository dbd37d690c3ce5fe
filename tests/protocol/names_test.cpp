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

}  // namespace
}  // namespace protocol
