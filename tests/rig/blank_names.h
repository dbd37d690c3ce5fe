#pragma once

#include <string>
#include <vector>

namespace rig {

/// Characters that draw nothing, each of which makes a blank name alone or among white space.
inline const std::vector<std::string> kInvisibleCharacters{"\u3164", "\u115F", "\u1160", "\u200B", "\u200C", "\u200D",
                                                           "\u2060", "\uFEFF", "\u2800", "\uFFA0", "\u00AD"};

/// Every character above alone, with spaces around it, doubled with the ideographic space between, and then all of
/// them together with spaces of several kinds.
inline std::vector<std::string> BlankNames() {
    std::vector<std::string> names{" ", "\u3000 \t"};
    std::string all;
    for (const std::string& character : kInvisibleCharacters) {
        names.insert(names.end(), {character, " " + character + " ", character + "\u3000" + character});
        all += character + "\u00A0";
    }
    names.push_back(all);
    return names;
}

/// Real names with one of those characters inside, as Korean, Persian and emoji sequences use them.
inline const std::vector<std::string> kNamesWithAnInvisibleInside{
    "Ann\u200BLee", "\uAE40\u3164\uBBFC", "\u0645\u06CC\u200C\u0631\u0627", "\U0001F468\u200D\U0001F373", "\u2800Jo"};

}  // namespace rig
