#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_MoreGameData : UIPanelData {};

/// The menu's last tab, which leads to the game's page in the store that suits the device and the channel.
class W_MoreGame : public GamePanel<W_MoreGameData> {
public:
    static constexpr const char* NAME = "W_MoreGame";

    Handle<Button> MoreGameButton;

protected:
    void InitUI() override;
};

}  // namespace game::inline Kelpra::inline Example
