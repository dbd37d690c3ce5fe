/*
 * Shows the fixed reward for a video and asks AdsTest for that video when the button is clicked.
 */
#include "game/ui/tips/w_watch_ad.h"

#include "game/ads/ads_test.h"
#include "game/core/user_info.h"

namespace game::inline Kelpra::inline Example {

void W_WatchAD::InitUI() {
    movieRewardText->setText(fmt::format("+{}", UserInfo::watchADReward));
    OnClick(MovieButton, [] {
        Log("WatchRewardedAd");
        AdsTest::Inst()->WatchOrGrant(ADS::REWARD);
    });
}

}  // namespace game::inline Kelpra::inline Example
