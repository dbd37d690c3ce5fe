/*
 * Pays out watched videos. GetADID picks one of these handlers for a slot, and the handler grants
 * coins, unlocks a car or passes the success to the panel that made the offer, then reports its
 * event. Panels are looked up when the reward arrives, because they may have closed during the
 * video.
 */
#include "engine/core/log.h"
#include "game/ads/ads_test.h"
#include "game/ads/analytics.h"
#include "game/ads/app_logger.h"
#include "game/core/grant_coins.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/ui/garage/w_main.h"
#include "game/ui/pause/w_over.h"
#include "game/ui/results/w_completed.h"
#include "game/ui/settings/w_main_setting.h"
#include "game/ui/tips/w_image_tip.h"

// What each rewarded video earns.
namespace game {
namespace {

constexpr float kCoinTipDelaySeconds = 0.5f;

void Report(const char* event) {
    AppLogger::onEvent(event, AppLogger::STAGE_LAST);
    Analytics::Event(event);
}

}  // namespace

void AdsTest::rewardSucces() {
    Log("The ad was successfully shown.");
    GrantCoins(UserInfo::watchADReward, BonusSource::CoinVideo);
    ShowCoinTipSoon(UserInfo::watchADReward);
    Report("ShowRewardAD");
}

void AdsTest::WatchContinueADSuccess() {
    if (const auto offer = UIMgr::GetPanel<W_Over>()) offer->ContinueSuccess();
    Report("ShowContinueAD");
}

void AdsTest::WatchSummarySuccess() {
    if (const auto results = UIMgr::GetPanel<W_Completed>()) results->WatchSummaryRewardSuccess();
    Report("ShowWatchSummaryAD");
}

void AdsTest::WatchLvUpRewardSuccess() {
    GrantTipMultiple(BonusSource::LevelUpMultiple);
    Report("ShowTripleAD");
}

void AdsTest::WatchTestDriveSuccese() {
    SoundManager::Play(SoundManager::AudioClips::buycar);
    if (const auto garage = UIMgr::GetPanel<W_Main>()) {
        // The car is read now, not when the video started, so testDriveCarID must keep its value
        // until the reward arrives.
        garage->testDrive[testDriveCarID] = true;
        garage->SetIsBuy();
    }
    Report("WatchTestDriveAD");
}

void AdsTest::WatchOfflineSuccess() {
    GrantTipMultiple(BonusSource::OfflineReward);
    Report("ShowOfflineAD");
}

void AdsTest::WatchChangeNameADSuccess() {
    if (const auto panel = UIMgr::GetPanel<W_MainSetting>()) panel->watchChangeNameSuccess();
    Report("ShowChangeNameAD");
}

void AdsTest::GrantTipMultiple(BonusSource source) {
    Log("The ad was successfully shown.");
    const auto tip = UIMgr::GetPanel<W_ImageTip>();
    // The reward must be read before ShowCoinTipSoon closes the tip that holds it. With no tip
    // open, the amount is 0 and no coins are granted.
    const int coins = tip ? tip->movieReward : 0;
    if (tip) GrantCoins(coins, source);
    ShowCoinTipSoon(coins);
}

void AdsTest::ShowCoinTipSoon(int coins) {
    UIMgr::ClosePanel<W_ImageTip>();
    // The amount is captured by value because the call returns long before the delay ends.
    After(kCoinTipDelaySeconds, [coins] { W_ImageTip::ShowCoinsReceived(coins); });
}

}  // namespace game
