#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The words that no player's or room's name may contain.
class WordList {
public:
    /// Reads every text in the resource folder "minganci", each with one word to a line.
    WordList();

    /// Whether a word occurs anywhere in the name, exactly as listed. The first such word is logged.
    bool Blocks(std::string_view name) const;

private:
    std::vector<std::string> words_;
};

}  // namespace game
