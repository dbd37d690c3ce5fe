#include "engine/core/log.h"
#include "game/ads/ads_test.h"
#include "game/ads/analytics.h"
#include "game/ads/app_logger.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"

// What each rewarded video earns.
namespace game {
namespace {

constexpr float kCoinTipDelaySeconds = 0.5f;

void Report(const char* event) {
    AppLogger::onEvent(event, AppLogger::STAGE_LAST);
    Analytics::Event(event);
}

void GrantCoins(int coins, BonusSource source) {
    UserInfo::Inst().AddCoins(coins);
    Analytics::Bonus(coins, source);
}

}  // namespace

void AdsTest::rewardSucces() {
    Log("The ad was successfully shown.");
    GrantCoins(UserInfo::watchADReward, BonusSource::CoinVideo);
    ShowCoinTipSoon(UserInfo::watchADReward);
    Report("ShowRewardAD");
}

void AdsTest::WatchContinueADSuccess() {
    Report("ShowContinueAD");
}

void AdsTest::WatchSummarySuccess() {
    Report("ShowWatchSummaryAD");
}

void AdsTest::WatchLvUpRewardSuccess() {
    GrantTipMultiple(BonusSource::LevelUpMultiple);
    Report("ShowTripleAD");
}

void AdsTest::WatchTestDriveSuccese() {
    SoundManager::Play(SoundManager::AudioClips::buycar);
    Report("WatchTestDriveAD");
}

void AdsTest::WatchOfflineSuccess() {
    GrantTipMultiple(BonusSource::OfflineReward);
    Report("ShowOfflineAD");
}

void AdsTest::WatchChangeNameADSuccess() {
    Report("ShowChangeNameAD");
}

void AdsTest::GrantTipMultiple(BonusSource) {
    Log("The ad was successfully shown.");
}

void AdsTest::ShowCoinTipSoon(int) {
    UIMgr::ClosePanel("W_ImageTip");
    After(kCoinTipDelaySeconds, [] {});
}

}  // namespace game
