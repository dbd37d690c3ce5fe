#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/language/language_text_enum.h"

namespace game {

/// The texts of one language, by key. A text that the table lacks is empty.
struct LanguageConfig {
    std::array<std::string, kLanguageTextCount> texts;

    friend bool operator==(const LanguageConfig&, const LanguageConfig&) = default;
};

struct LanguagesConfig {
    std::vector<LanguageConfig> languages;

    const LanguageConfig& GetCfg() const { return languages.at(0); }
};

}  // namespace game
