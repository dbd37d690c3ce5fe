#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

// The pop-ups that the reward tip has replaced. Each sits beside a UIAniTween.
namespace game {

/// A window that slides out at its cancel button.
class SlidingTip : public engine::Component {
public:
    engine::Handle<engine::Button> cancelButton;

protected:
    void OnCreate() override;
};

/// Tells of coins received.
class GetCoinTip : public SlidingTip {
public:
    static constexpr const char* kTemplate = "UI/GetCoinTip";

    engine::Handle<engine::Text> getCoinCount;
    int coinCount = 0;

private:
    void OnStart() override { getCoinCount->setText(std::to_string(coinCount)); }
};

/// Shows the balance that was not enough, and offers a video.
class NoGoldManager : public SlidingTip {
public:
    static constexpr const char* kTemplate = "UI/NoGoldManager";
    static inline engine::Handle<NoGoldManager> inst;

    engine::Handle<engine::Text> haveCoinText;
    engine::Handle<engine::Button> videoButton;

    /// Shows the balance as it is now.
    void Init();

private:
    void OnCreate() override;
};

/// Offers a scene.
class BuySceneTip : public SlidingTip {
public:
    static constexpr const char* kTemplate = "UI/BuySceneTip";

    int SceneID = 0;
};

}  // namespace game
