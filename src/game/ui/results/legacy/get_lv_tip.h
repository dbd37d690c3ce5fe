#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

/// An older level-up pop-up, which the reward tip has replaced. Whoever makes it writes its two texts.
class GetLvTip : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/GetLvCoinTip";

    engine::Handle<engine::Text> rewardText, lvText;
    engine::Handle<engine::Button> tripleButton, closeButton;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
