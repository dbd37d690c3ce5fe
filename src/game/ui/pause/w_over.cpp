/*
 * Offers a stopped race another chance, for coins or for a video, and otherwise leads on to the
 * results. Paying coins, or clicking the video button without an ad network, ends in
 * ContinueSuccess, which repairs the car, resumes the race and raises continueMatchIndex. That
 * shared counter sets the next price and hides the video button after the first continue.
 */
#include "game/ui/pause/w_over.h"

#include "game/ads/ads_test.h"
#include "game/ads/analytics.h"
#include "game/core/language/get_language.h"
#include "game/core/loading_manager.h"
#include "game/core/user_config.h"
#include "game/core/user_info.h"
#include "game/online/results/network_jiesuan.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/go_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/rules/time_match.h"
#include "game/ui/results/w_completed.h"

namespace game::inline Kelpra::inline Example {
namespace {

/// Each continue of a race costs this much more than the one before.
constexpr int kPriceStepCoins = 500;
constexpr float kExtraSeconds = 20;

int Price() {
    // The first continue costs 500 coins, the second 1000, the third 1500.
    return kPriceStepCoins * (MatchUIManger::Inst()->continueMatchIndex + 1);
}

}  // namespace

void W_Over::InitUI() {
    OnClick(CancelButton, [this] { ClickCancel(); });
    OnClick(CoinButton, [this] { ClickCoin(); });
    OnClick(MovieButton, [this] {
        ClickContinue();
        // Without an ad network there is no video to report, only the continue.
        if (UserConfig::Inst()->curADType == ADTYPE::NONE) ContinueSuccess();
    });
}

void W_Over::OnShow() {
    CarManager::Inst()->setIsDanqiShootig(false);
    needCoinText->setText(fmt::format("X{}", Price()));
    titleText->setText(GetLanguage::GetLanguageString(IsCareer() ? TextKey::timeIsUp : TextKey::crashed));
    RefreshMovieButton();
}

void W_Over::RefreshMovieButton() {
    // OverUpdate calls this each frame, so the button follows a change in IsShowAD while the offer
    // stands.
    MovieButton->setShown(MatchUIManger::Inst()->continueMatchIndex == 0 && AdsTest::Inst()->IsShowAD(ADS::CONTINUE));
}

// OverUpdate also calls this when the count ends, so running out of time is the same as pressing
// the button.
void W_Over::ClickCancel() {
    SoundManager::Inst()->StopTimeSound();
    SoundManager::Click();
    CloseSelf();
    if (IsCareer()) {
        W_Completed::OpenAsLost();
    } else if (IsWorldRoom()) {
        NetworkJiesuan::Open();
    } else {
        UIMgr::OpenPanel<W_Completed>();
    }
}

void W_Over::ClickCoin() {
    SoundManager::Inst()->StopTimeSound();
    // The countdown stops even if the coins turn out not to suffice. The offer then stays open
    // with no deadline.
    setIsOverTime(false);
    // Read before ContinueSuccess raises the index. Afterwards Price() would report 1000 to the
    // analytics for a continue that cost 500.
    const int price = Price();
    const bool paid = UserInfo::Inst().SpendCoin(price);
    SoundManager::Click();
    if (!paid) return;
    ContinueSuccess();
    Analytics::Use("UseCoinContinue", 1, price);
}

void W_Over::ClickContinue() {
    SoundManager::Inst()->StopTimeSound();
    setIsOverTime(false);
    AdsTest::Inst()->WatchAD(ADS::CONTINUE);
}

void W_Over::ContinueSuccess() {
    MatchUIManger& race = *MatchUIManger::Inst();
    LoadingManager::Inst()->isContinue = true;
    MyCar& car = *MyCar::Inst();
    if (car.overCar) Log("{}", car.overCar->name());
    car.Repair(car.overCar);
    SoundManager::Click();
    GOManager::ResumeRace();

    race.isTimeStop = false;
    ++race.continueMatchIndex;
    if (TimeMatch::inst) {
        TimeMatch::inst->isUpTime = true;
        // Added to what the race holds, not put in its place: 3 becomes 23.
        race.setTimes(race.times() + kExtraSeconds);
    }
    CloseSelf();
    AdsTest::Inst()->HideBanner();
}

}  // namespace game::inline Kelpra::inline Example
