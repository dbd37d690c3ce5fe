#pragma once

#include <string>
#include <vector>

namespace rig {

/// Characters that draw nothing, and spaces other than the plain one, each of which makes a blank name alone or among
/// white space.
inline const std::vector<std::string> kInvisibleCharacters{
    "\u3164", "\u115F", "\u1160", "\u200B", "\u200C", "\u200D", "\u2060", "\uFEFF",
    "\u2800", "\uFFA0", "\u00AD", "\uFE0F", "\u00A0", "\u2002", "\u3000", "\U000E0041"};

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

/// The name with each character above before or after it, and with white space around as well, which would show as
/// the name itself.
inline std::vector<std::string> WithInvisibleEnds(const std::string& name) {
    std::vector<std::string> names;
    for (const std::string& character : kInvisibleCharacters) {
        names.insert(names.end(),
                     {character + name, name + character, " \t" + character + name + character + "\u3000"});
    }
    return names;
}

/// The name with each character above after its first byte, alone and with one at an end and white space as well.
inline std::vector<std::string> WithInvisibleInside(const std::string& name) {
    std::vector<std::string> names;
    for (const std::string& character : kInvisibleCharacters) {
        const std::string inside = name.substr(0, 1) + character + name.substr(1);
        names.insert(names.end(), {inside, "\u2060 " + inside + "\u200B"});
    }
    return names;
}

/// Real names with one of those characters inside, as Korean, Persian and emoji sequences use them. A look-alike of
/// another name hides behind the same characters, so these are refused too.
inline const std::vector<std::string> kNamesWithAnInvisibleInside{
    "Ann\u200BLee",   "\uAE40\u3164\uBBFC", "\u0645\u06CC\u200C\u0631\u0627", "\U0001F468\u200D\U0001F373",
    "I\u2764\uFE0FU", "Ann\u00A0Lee"};

/// Names that hold none of them: a plain space between words, Korean of whole syllables and of conjoining letters,
/// marks over letters, an emoji with its skin tone, and Chinese.
inline const std::vector<std::string> kNamesThatShow{
    "Ann Lee",      "\uAE40\uBBFC",      "\u1100\u1161\u11A8\u1109\u1165", "Jos\u0065\u0301", "\U0001F44D\U0001F3FD",
    "\u5F20\u4F1F", "\u0645\u064F\u062D"};

}  // namespace rig
