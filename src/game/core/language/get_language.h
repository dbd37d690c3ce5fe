#pragma once

#include <string>
#include <vector>

#include "game/core/game_inst.h"
#include "game/core/language/language_text_enum.h"

namespace game {

class GetLanguage : public DataInst<GetLanguage> {
public:
    using LanguageTextEnum = game::LanguageTextEnum;

    /// The key's text in the current language; empty when there is none.
    static std::string GetLanguageString(LanguageTextEnum lang);

    /// The same, formatted with `arguments`.
    static std::string Format(LanguageTextEnum lang, const std::vector<std::string>& arguments);
};

/// Puts the arguments in place of {0}, {1} and so on. A pattern that asks for more is logged and returned as it is.
std::string FormatPattern(const std::string& pattern, const std::vector<std::string>& arguments);

}  // namespace game
