#pragma once

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_WatchADData : UIPanelData {};

/// The menu's tab of free coins for a video.
class W_WatchAD : public GamePanel<W_WatchADData> {
public:
    static constexpr const char* NAME = "W_WatchAD";

    Handle<Button> MovieButton;
    Handle<Text> movieRewardText;

protected:
    void InitUI() override;
};

}  // namespace game::inline Kelpra::inline Example
