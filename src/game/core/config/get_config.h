#pragma once

#include <optional>

#include "game/core/config/cars_config.h"
#include "game/core/config/languages_config.h"
#include "game/core/config/levels_config.h"
#include "game/core/game_inst.h"

namespace game {

/// Loads each table on first use and keeps it. A load that fails throws an error naming the file and the field, and
/// changes nothing.
class GetConfig : public DataInst<GetConfig> {
public:
    const CarsConfig& carsConfig();
    const LevelsConfig& levelsConfig();
    const LanguagesConfig& languagesConfig();
    void setLanguagesConfig(LanguagesConfig table);
    /// Counts the times that the held language table was replaced by one with other texts.
    int languageChanges() const { return languageChanges_; }

    CarsConfig GetCars();
    LevelsConfig GetLevels();
    /// Replaces the language table by that of the stored language.
    void GetLanguages();

    /// The resource path of the last load.
    std::string JsonAssetPath;

private:
    std::optional<CarsConfig> cars_;
    std::optional<LevelsConfig> levels_;
    std::optional<LanguagesConfig> languages_;
    int languageChanges_ = 0;
};

}  // namespace game
