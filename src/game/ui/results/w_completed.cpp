/*
 * Settles a race when the results are first shown, and then waits for the player's choice.
 * SummaryInit hides the optional parts, lets Settlement pay and fill in the figures, and draws a
 * video offer from the total that Settlement left in totalEarn. That order matters, because each
 * step builds on what the one before it has set. The buttons then lead to the menu, to another
 * race or to the next level.
 */
#include "game/ui/results/w_completed.h"

#include "engine/motion/routine.h"
#include "game/ads/ads_test.h"
#include "game/core/config/get_config.h"
#include "game/core/grant_coins.h"
#include "game/core/links.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/ui/results/get_lv_up_tip.h"
#include "game/ui/results/lv_manager.h"
#include "game/ui/results/rewards.h"
#include "game/ui/results/settlement.h"

namespace game::inline Kelpra::inline Example {
namespace {

constexpr float kCountDelaySeconds = 0.5f;
/// With less than this left of the finisher's countdown, the results do not bother to show it.
constexpr float kShortestCountdownSeconds = 1;

}  // namespace

void W_Completed::OpenAsLost() {
    W_CompletedData lost;
    lost.isCompleted = false;
    UIMgr::OpenPanel<W_Completed>(UILevel::Common, &lost);
}

void W_Completed::InitUI() {
    OnClick(home, [this] { SetHome(); });
    OnClick(restartObj, [this] { SetRestart(); });
    OnClick(nextObj, [this] { ClickNext(); });
    OnClick(doubleButton, [] { AdsTest::Inst()->WatchOrGrant(ADS::SUMMARY); });
    OnClick(reviewsObj, [] { OpenLink("links.review"); });
    OnClick(scoresObj, [] {});
}

void W_Completed::OnShow() {
    SummaryInit();
}

void W_Completed::SummaryInit() {
    // Showing the panel again must not pay a second time, so the flag is set before any work is
    // done.
    if (std::exchange(settled_, true)) return;
    // Settlement's constructor reads the score through this handle.
    carManager = CarManager::Inst();
    lvManager = object().Get<LvManager>();
    // Must precede Settlement, which shows again the parts that the race has earned.
    ShowOpeningState();
    Settlement(*this).Run();
    OfferMultiple();
}

void W_Completed::ShowOpeningState() {
    for (const auto& group : {players, menu, chengjiuObj, levelReward, firstLevelReward, movieReward, expObj}) {
        group->setShown(false);
    }
    for (const auto& label : {useDistanceText, countDownText, networkTipText}) label->setShown(false);
    for (const auto& button : {reviewsObj, scoresObj, doubleButton}) button->setShown(false);

    const int carId = LoadingManager::Inst()->carConfig()->ID;
    carImage->setSprite(UserInfo::GetCarSprite(std::to_string(carId)));
    restartObj->setShown(UserInfo::OwnsCar(carId));

    countDown = MatchUIManger::Inst()->countDown;
    // The limit itself is excluded: 1.5 seconds are shown, exactly 1 is not.
    isCountDown = countDown > kShortestCountdownSeconds && MatchUIManger::ISNetworkRacingAndSpeed();
}

void W_Completed::OfferMultiple() {
    // Needs the final totalEarn. An offer without coins clears isWatchDouble, which makes
    // WatchSummaryRewardSuccess return without paying.
    const VideoOffer offer = DrawVideoOffer(totalEarn);
    movieEarn = offer.coins;
    // Any factor of nothing is nothing, which no video is worth.
    if (movieEarn == 0) isWatchDouble = false;
    DoubleText->setText(fmt::format("X{}", offer.factor));
    MovieText->setText(fmt::format("+{}", movieEarn));
    movieGetText->setText(std::to_string(movieEarn));
}

Routine W_Completed::SetExp() {
    // The experience is already stored by now, so this wait delays only what is seen.
    co_await Seconds{kCountDelaySeconds};
    isSetExp = true;
}

void W_Completed::WatchSummaryRewardSuccess() {
    // The flag is taken and cleared in one step, so a second report of the same video grants
    // nothing.
    if (!std::exchange(isWatchDouble, false)) return;
    GrantCoins(movieEarn, BonusSource::ResultsMultiple);
    movieReward->setShown(true);
    doubleButton->setShown(false);
    // The video's coins come on top of those already paid: 500 earned and 1000 from the video show
    // 1500. The sum is made in 64 bits because two large ints could overflow.
    totalRewardText->setText(std::to_string(std::int64_t{movieEarn} + totalEarn));
}

void W_Completed::GetRewards() {
    SoundManager::Click();
    GetLvUpTip::AnnounceUnlocks();
}

void W_Completed::ShowAsLost() {
    resultImage->setColor(kGrey);
}

void W_Completed::SetHome() {
    PunPlayerProp::SetIsStart(LocalPlayer(), false);
    // Also reached from races without a room, so the room is left only when the client is
    // connected and ready.
    if (Multiplayer().isConnectedAndReady()) Multiplayer().LeaveRoom();
    SoundManager::Click();
    LoadingManager::Inst()->LeaveFor(LoadingManager::kMenuScene);
}

void W_Completed::SetRestart() {
    AdsTest::Inst()->HideBanner();
    SoundManager::Click();
    LoadingManager& context = *LoadingManager::Inst();
    // Offline modes load their scene again. An online race cannot be repeated alone, so the room
    // is left and the panel closes.
    if (context.gameMode != GAMEMODE::NETWORK) return context.LeaveFor(context.sceneName);
    Multiplayer().LeaveRoom();
    CloseSelf();
}

void W_Completed::ClickNext() {
    LoadingManager& context = *LoadingManager::Inst();
    // Null after the last level, in which case the button leads home instead.
    const LevelConfig* next = GetConfig::Inst().levelsConfig().GetIDCfg(context.levelConfig->ID + 1);
    if (!next) return SetHome();
    // The level is chosen before sceneName is read for LeaveFor, so keep this order.
    context.ChooseLevel(*next);
    AdsTest::Inst()->HideBanner();
    context.LeaveFor(context.sceneName);
}

}  // namespace game::inline Kelpra::inline Example
