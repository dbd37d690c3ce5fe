/*
 * Settles a finished race in one pass of Run on the results panel. The game mode picks a branch
 * that pays the coins and sets the headline, and then the shared steps write the time, keep the
 * best score and decide on an interstitial. The score is read once in the constructor, so that all
 * steps work with the same figure. The branches leave their total in the panel's totalEarn, which
 * the panel multiplies for its video offer afterwards. Flags and counters that outlive the race
 * are kept in the LoadingManager.
 */
#include "game/ui/results/settlement.h"

#include "engine/motion/routine.h"
#include "game/ads/ads_test.h"
#include "game/ads/analytics.h"
#include "game/ads/app_logger.h"
#include "game/core/config/get_config.h"
#include "game/core/grant_coins.h"
#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/race/network_view.h"
#include "game/online/race/pun_match_manager.h"
#include "game/online/results/network_summary.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/road/car_move_distance.h"
#include "game/racing/units.h"
#include "game/ui/results/personal_bests.h"
#include "game/ui/results/rewards.h"

namespace game {
namespace {

/// Counted from the first results of a run, the won level that is followed by an interstitial.
constexpr int kWinWithInterstitial = 2;

void Write(Handle<Text> label, TextKey key) {
    label->setText(GetLanguage::GetLanguageString(key));
}

// The unit follows the number without a space, so 120 with "km/h" reads "120km/h".
void Write(Handle<Text> label, int number, const char* unit = "") {
    label->setText(std::to_string(number) + unit);
}

void EndStageWithEvent(const std::string& stage) {
    AppLogger::onSubEnd(stage);
    Analytics::Event(stage);
}

}  // namespace

// The panel's carManager must be set before this runs, because the score is taken from it here.
Settlement::Settlement(W_Completed& panel)
    : panel_(panel),
      context_(*LoadingManager::Inst()),
      race_(*MatchUIManger::Inst()),
      score_(panel.carManager->score()) {}

void Settlement::Run() {
    // Two-way traffic changes nothing but the name under which the stage is reported.
    const bool twoWay = context_.isNixing;
    switch (context_.gameMode) {
        case GAMEMODE::ENDLESS: SettleFreeRun(TextKey::endless, twoWay ? "ENDLESS_TWOWAY" : "ENDLESS_ONEWAY"); break;
        case GAMEMODE::SPEED: SettleFreeRun(TextKey::speedMode, twoWay ? "SPEED_TWOWAY" : "SPEED_ONEWAY"); break;
        case GAMEMODE::NETWORK: SettleOnlineRace(); break;
        case GAMEMODE::CAREER: SettleCareerLevel(); break;
    }
    SettleScore();
    ++context_.startGameIndex;
    DecideOnInterstitial();
    // Cleared last, because DecideOnInterstitial still reads it.
    context_.isContinue = false;
}

// The score is the whole pay here, with no prize on top. There is no level to go on to, so the
// next button is hidden and the menu is shown at once.
void Settlement::SettleFreeRun(TextKey modeName, const std::string& stage) {
    panel_.menu->setShown(true);
    panel_.nextObj->setShown(false);
    Write(panel_.resultText, TextKey::summary);
    Write(panel_.infoText, modeName);
    Pay(score_, BonusSource::EndlessResults);
    EndStageWithEvent(stage);
    if (context_.gameMode == GAMEMODE::SPEED) SettleSpeed();
}

void Settlement::SettleSpeed() {
    const float kmh = panel_.carManager->speedModeSpeed;
    KeepBestSpeed(kmh, record());
    // The fraction is cut off, not rounded: 187.9 shows as "187km/h". The best is read from the
    // store only after KeepBestSpeed has run, so a best stored by that call is the one shown.
    Write(panel_.curScoreText, static_cast<int>(kmh), "km/h");
    Write(panel_.bestScoreText, store().GetInt(UserInfo::BESTSPEEDSCORE), "km/h");
}

// Shared by all rooms up to the test for the world room, which then settles by placing. The other
// rooms hide the coins and the scores and show the table of players instead.
void Settlement::SettleOnlineRace() {
    panel_.countDownText->setShown(true);
    panel_.nextObj->setShown(false);
    panel_.restartObj->setShown(false);
    Write(panel_.resultText, TextKey::WaitPlayers);
    Write(panel_.infoText, TextKey::online);
    // The world room's stage ends before the pay, the other rooms' after it.
    if (context_.inWorldRoom()) EndStageWithEvent("NETWORK_WORLD");
    Pay(score_, BonusSource::OnlineResults);
    KeepBestOnlineScore(score_, record());

    panel_.carManager->setIsDanqiShootig(false);
    SoundManager::Inst()->StopTimeSound();
    if (context_.inWorldRoom()) return SettleWorldPlacing();

    // Any room that is neither the world room nor DEFAULT is reported as ranking.
    AppLogger::onSubEnd(context_.roomtype == RoomType::DEFAULT ? "NETWORK_DEFAULT" : "NETWORK_RANKING");
    panel_.Rewards->setShown(false);
    panel_.scores->setShown(false);
    panel_.players->setShown(true);
    panel_.networkTipText->setShown(true);
    NetworkSummary::NetworUpdataRanking(*panel_.players);
    PunMatchManager::inst->SendOver();
}

void Settlement::SettleWorldPlacing() {
    PunMatchManager::inst->SendOver();

    const int placing = MyCar::Inst()->lastRankingCount;
    const int best = store().GetInt(UserInfo::BESTWORLDRANKING);
    // A lower placing is better, and a stored 0 means that there is none yet. With 5 stored, a
    // placing of 3 replaces it and a placing of 7 does not.
    if (best == 0 || placing < best) store().SetInt(UserInfo::BESTWORLDRANKING, placing);
    Write(panel_.curScoreText, placing);
    Write(panel_.bestScoreText, store().GetInt(UserInfo::BESTWORLDRANKING));

    // Only the position along z counts, measured from zero. The absolute value keeps the distance
    // positive when the car has driven towards negative z.
    const float km = std::abs(CarMoveDistance::Inst()->object().position().z) * kKmPerUnit;
    panel_.useDistanceText->setShown(true);
    panel_.useDistanceText->setText(
        fmt::format("{}{:.2f}KM", GetLanguage::GetLanguageString(TextKey::useDistance), km));

    // Once the room is left there is nobody to wait for.
    if (race_.sceneCar) NetworkDestroy(*race_.sceneCar);
    // The car is destroyed before this, while the player is still in the room.
    Multiplayer().LeaveRoom();
    panel_.menu->setShown(true);
}

void Settlement::SettleCareerLevel() {
    const LevelConfig& level = *context_.levelConfig;
    panel_.infoText->setText(UserInfo::GetGameInfoStr(level, *panel_.infoText->object().Get<LanguageText>()));

    const bool won = panel_.mData.isCompleted;
    const bool hasNext = GetConfig::Inst().levelsConfig().GetIDCfg(level.ID + 1) != nullptr;
    // Next needs all three: a win, a following level in the config, and ownership of the car just
    // driven.
    panel_.nextObj->setShown(won && hasNext && UserInfo::OwnsCar(context_.carConfig()->ID));

    // Kept in 64 bits, so that adding the prizes cannot overflow before Pay clamps the sum. A lost
    // level still pays its score.
    std::int64_t coins = score_;
    if (won) {
        coins += WinCareerLevel();
    } else {
        LoseCareerLevel();
    }
    Pay(coins, BonusSource::LevelReward);
    // Progress moves only when the active level itself is won. With level 7 active, winning level
    // 4 again changes nothing, while winning 7 stores 8. This comes after WinCareerLevel, which
    // asks whether the win is a first clear before the progress changes.
    if (!won || level.ID != UserInfo::activeLevel()) return;
    if (hasNext) {
        store().SetInt(UserInfo::ACTIVELEVEL, level.ID + 1);
    } else {
        // There is no level to unlock after the last, so that it is won is kept instead.
        store().SetInt(UserInfo::LASTLEVELCLEARED, level.ID);
    }
}

// Shows the prizes and grants the experience, but leaves the coins to the caller, who pays them
// together with the score in a single Pay.
std::int64_t Settlement::WinCareerLevel() {
    const LevelConfig& level = *context_.levelConfig;
    const bool isFirstClear = UserInfo::IsFirstClear(level.ID);
    const LevelPrize prize = PrizeFor(level, isFirstClear);
    Write(panel_.resultText, TextKey::missionCompleted);
    panel_.levelReward->setShown(true);
    Write(panel_.levelRewardText, prize.coins);
    panel_.firstLevelReward->setShown(isFirstClear);
    Write(panel_.firstLevelRewardText, prize.firstClearCoins);
    GrantExperience(prize.experience);

    AdsTest& ads = *AdsTest::Inst();
    // The count rises only while banners are on, and the equality lets one win through, not the
    // later ones. A win in the first results is counted too, but DecideOnInterstitial then resets
    // the count to 0. The next two wins make it 1 and 2, and the second shows the ad.
    if (ads.isOpenBanner() && ++context_.needInterstitialCount == kWinWithInterstitial) ads.WatchInterstitial();

    const std::string stage = std::to_string(level.ID);
    AppLogger::onPassFail(true);
    AppLogger::onSubEnd(stage);
    Analytics::FinishLevel(stage);
    return std::int64_t{prize.coins} + prize.firstClearCoins;
}

void Settlement::LoseCareerLevel() {
    panel_.menu->setShown(true);
    panel_.ShowAsLost();
    Write(panel_.resultText, TextKey::missionFailed);

    const std::string stage = std::to_string(context_.levelConfig->ID);
    AppLogger::onPassFail(false);
    AppLogger::onSubEnd(stage);
    Analytics::FailLevel(stage);
}

// The new total is stored at once, and the bar only catches up with it on screen. With 150 stored
// and 40 points, curExp stays 150, while lastExp and the store become 190.
void Settlement::GrantExperience(int points) {
    panel_.expObj->setShown(true);
    // A negative stored value counts as zero. Both ends start equal, so at the highest level the
    // bar has no distance to cover.
    panel_.curExp = panel_.lastExp = std::max(0, store().GetInt(UserInfo::EXP));
    panel_.ShowLevel(UserInfo::lv());
    // At the highest level nothing is stored and no routine is started, so the menu is shown right
    // here.
    if (panel_.lv >= UserInfo::kMaxLevel) return panel_.menu->setShown(true);

    panel_.lastExp = UserInfo::ClampCoins(std::int64_t{panel_.curExp} + points);
    store().SetInt(UserInfo::EXP, panel_.lastExp);
    panel_.StartRoutine(panel_.SetExp());
}

// The score row shows the score alone, and the total row shows everything paid. A score of 300
// with prizes of 200 and 100 gives 300 and 600. The clamped total is what is granted, so the panel
// and the purse receive the same number.
void Settlement::Pay(std::int64_t coins, BonusSource source) {
    panel_.totalEarn = UserInfo::ClampCoins(coins);
    Write(panel_.scoreRewardText, score_);
    Write(panel_.totalRewardText, panel_.totalEarn);
    GrantCoins(panel_.totalEarn, source);
}

void Settlement::SettleScore() {
    panel_.useTimeText->setText(fmt::format("{}<color=#32CD32>{}</color>",
                                            GetLanguage::GetLanguageString(TextKey::useTime),
                                            UserInfo::SecondToDate(race_.useTime, false)));
    KeepBestScore(score_, record());
    // The best score is kept in these modes too, but the two texts are left alone, since they may
    // already hold a speed or a placing.
    if (context_.gameMode == GAMEMODE::NETWORK || context_.gameMode == GAMEMODE::SPEED) return;
    Write(panel_.curScoreText, score_);
    Write(panel_.bestScoreText, store().GetInt(UserInfo::BESTSCORE));
}

void Settlement::DecideOnInterstitial() {
    // The exchange sets the flag and returns its old value, so this branch is taken by the first
    // results and skipped from then on.
    if (!std::exchange(context_.isInitInterstitial, true)) {
        context_.needInterstitialCount = 0;
        return AdsTest::Inst()->WatchInterstitial();
    }
    const bool wonLevel = context_.gameMode == GAMEMODE::CAREER && panel_.mData.isCompleted;
    // Later results show an ad only after a continued race. Won levels are left out because
    // WinCareerLevel has its own count for them.
    if (context_.isContinue && !wonLevel && context_.gameMode != GAMEMODE::NETWORK)
        AdsTest::Inst()->WatchInterstitial();
}

RaceRecord Settlement::record() const {
    // A ranked room's menu waits for the tier change whatever else fails, or a loser could slip away.
    const bool ranked = context_.gameMode == GAMEMODE::NETWORK && context_.roomtype == RoomType::RANKING;
    // The callback holds a copy of the menu's handle and not `this`, because the Settlement is a
    // temporary that may be gone when it is called.
    return {context_.carConfig()->ID, race_.useTime, [menu = panel_.menu, ranked] {
                if (menu && !ranked) menu->setShown(true);
            }};
}

}  // namespace game
