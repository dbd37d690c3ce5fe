/*
 * Reads the words on construction and looks for each as a plain substring.
 */
#include "game/ui/first_start/word_list.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "game/core/user_info.h"

namespace game {

WordList::WordList() {
    for (const std::string& file : host().resources().List("minganci")) {
        std::string text = ReadResource(file);
        // A line end of CR and LF becomes two breaks, and the empty piece between them is dropped
        // below.
        std::replace(text.begin(), text.end(), '\r', '\n');
        for (std::string& word : UserInfo::spiltStr(text, '\n')) {
            // An empty word would be found in every name and block them all.
            if (!word.empty()) words_.push_back(std::move(word));
        }
    }
}

bool WordList::Blocks(std::string_view name) const {
    for (const std::string& word : words_) {
        if (name.find(word) == std::string_view::npos) continue;
        Log("包含敏感词汇:{},需要进行替换", word);
        return true;
    }
    return false;
}

}  // namespace game
