#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_GetCarTipData : UIPanelData {};

/// Congratulates the player on a car.
class W_GetCarTip : public GamePanel<W_GetCarTipData> {
public:
    static constexpr const char* NAME = "W_GetCarTip";

    Handle<Button> OKButton;

protected:
    void InitUI() override { CloseOnClick(OKButton); }
};

}  // namespace game::inline Kelpra::inline Example
