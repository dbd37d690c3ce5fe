#pragma once

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_WayData : UIPanelData {};

/// The choice of a one-way or a two-way road. Its root is a button that closes it.
class W_Way : public GamePanel<W_WayData> {
public:
    static constexpr const char* NAME = "W_Way";

    Handle<Button> OneWayButton, TwoWayButton;
    Handle<Object> TwoWayLockImage;
    Handle<Text> lvTipText;

    void ClickRoad(bool isNixing);

protected:
    void InitUI() override;
    void OnShow() override;
};

}  // namespace game::inline Kelpra::inline Example
