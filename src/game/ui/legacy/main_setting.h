#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct MainSettingData : UIPanelData {};

/// An empty forerunner of the settings panel.
class MainSetting : public GamePanel<MainSettingData> {
public:
    static constexpr const char* NAME = "MainSetting";
};

}  // namespace game::inline Kelpra::inline Example
