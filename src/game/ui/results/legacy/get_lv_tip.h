#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_inst.h"

namespace game {

/// An older level-up pop-up, which the reward tip has replaced. Whoever makes it writes its two texts.
class GetLvTip : public GameInst<GetLvTip> {
public:
    static constexpr const char* kTemplate = "UI/GetLvCoinTip";

    Handle<Text> rewardText, lvText;
    Handle<Button> tripleButton, closeButton;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
