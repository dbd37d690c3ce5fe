/*
 * Closes an older level-up pop-up, opening the unlock notices on the way, while its video button
 * follows two ad placements each frame.
 */
#include "game/ui/results/legacy/get_lv_tip.h"

#include "game/ads/ads_test.h"
#include "game/core/helpers/ui_ani_tween.h"
#include "game/ui/results/get_lv_up_tip.h"

namespace game {

void GetLvTip::OnCreate() {
    WireButton(*this, tripleButton, [] { AdsTest::Inst()->WatchOrGrant(ADS::LVUP); });
    WireButton(*this, closeButton, [this] {
        // A second click before the window is gone would announce the unlocks twice.
        closeButton->setInteractable(false);
        GetLvUpTip::AnnounceUnlocks();
        object().Get<UIAniTween>()->DestroyWindow();
    });
}

void GetLvTip::OnFrame() {
    const AdsTest& ads = *AdsTest::Inst();
    tripleButton->setShown(ads.IsShowAD(ADS::LVUP) || ads.IsShowAD(ADS::OFFLINEREWARD));
}

}  // namespace game
