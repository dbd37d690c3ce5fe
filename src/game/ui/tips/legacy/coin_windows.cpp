/*
 * Wires the buttons of two older pop-ups when they are created; cancelling goes through the
 * window's UIAniTween, and the shortage window also shows its balance.
 */
#include "game/ui/tips/legacy/coin_windows.h"

#include "game/ads/ads_test.h"
#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/panels/game_panel.h"
#include "game/core/user_config.h"
#include "game/core/user_info.h"

namespace game {

void SlidingTip::OnCreate() {
    WireButton(*this, cancelButton, [this] { object().Get<UIAniTween>()->DestroyWindow(); });
}

void NoGoldManager::OnCreate() {
    // The base call wires the cancel button, which this override would otherwise leave dead.
    SlidingTip::OnCreate();
    inst = this;
    WireButton(*this, videoButton, [] { AdsTest::Inst()->WatchOrGrant(ADS::REWARD); });
    Init();
}

void NoGoldManager::Init() {
    haveCoinText->setText(std::to_string(UserInfo::Inst().myCoin()));
    videoButton->setShown(UserConfig::Inst()->curQudao() != QUDAO::_Vorn);
}

}  // namespace game
