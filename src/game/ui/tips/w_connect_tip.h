#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_ConnectTipData : UIPanelData {};

/// The panel of the connecting spinner. The matchmaking component on the same template does all the work.
class W_ConnectTip : public GamePanel<W_ConnectTipData> {
public:
    static constexpr const char* NAME = "W_ConnectTip";
};

}  // namespace game::inline Kelpra::inline Example
