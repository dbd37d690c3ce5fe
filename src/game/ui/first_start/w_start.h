#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_StartData : UIPanelData {};

/// The splash, which a tap anywhere closes.
class W_Start : public GamePanel<W_StartData> {
public:
    static constexpr const char* NAME = "W_Start";

    Handle<Button> ScreenImage;

protected:
    void InitUI() override { CloseOnClick(ScreenImage); }
};

}  // namespace game::inline Kelpra::inline Example
