#pragma once

#include "engine/ui/text.h"
#include "game/core/modes.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_NetworkModeData : UIPanelData {};

/// The choice of match type for a quick or a ranked match, which then joins any room of that type.
class W_NetworkMode : public GamePanel<W_NetworkModeData> {
public:
    static constexpr const char* NAME = "W_NetworkMode";

    Handle<Text> WindowNameText;
    Handle<Button> overTakeButton, racingButton, speedButton, RandomButton, CloseButton;

private:
    void InitUI() override;
    void OnShow() override;

    static void ClickOvertake() { FindMatch("C0 = 0", NetworkMode::OVERTAKENETWORK); }
    static void ClickRacing() { FindMatch("C0 = 1", NetworkMode::RACINGNETWORK); }
    static void ClickSpeed();
    static void ClickRandom() { FindMatch("C0 >=0", NetworkMode::RANDOM); }
    static void FindMatch(const std::string& filter, NetworkMode networkMode);
};

}  // namespace game::inline Kelpra::inline Example
