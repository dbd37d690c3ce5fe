/*
 * Pays out a single-player result and then animates the experience it brought. Settle works out
 * the coins and, for a won career level, passes the prize's experience to GrantExperience, which
 * stores the new total and hides the menu. CountExperience then raises the shown figure a point at
 * a time, calls LevelUp at a threshold and brings the menu back at the end.
 */
#include "game/online/legacy/solo_summary.h"

#include "engine/core/time.h"
#include "game/core/grant_coins.h"
#include "game/core/language/get_language.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/ui/results/legacy/get_lv_tip.h"
#include "game/ui/results/lv_manager.h"
#include "game/ui/results/rewards.h"

namespace game {

constexpr float kSecondsPerPoint = 0.02f;

void SoloSummary::Settle(int score) {
    const LoadingManager& context = *LoadingManager::Inst();
    const bool isCareer = context.gameMode == GAMEMODE::CAREER;
    const bool wonLevel = isCareer && isCompleted;
    LevelPrize prize;
    if (wonLevel) prize = PrizeFor(*context.levelConfig, UserInfo::IsFirstClear(context.levelConfig->ID));

    // The sum is made in 64 bits, so that it cannot overflow before the clamp.
    const int coins = UserInfo::ClampCoins(std::int64_t{score} + prize.coins + prize.firstClearCoins);
    GrantCoins(coins, isCareer ? BonusSource::LevelReward : BonusSource::OnlineResults);
    earnedText->setText(std::to_string(coins));
    earnedText->object().parent()->setShown(true);
    nextObj->setShown(wonLevel);
    if (wonLevel && UserInfo::lv() < kTopLevel) GrantExperience(prize.experience);
}

void SoloSummary::GrantExperience(int points) {
    curExp = store().GetInt(UserInfo::EXP);
    lastExp = curExp + points;
    store().SetInt(UserInfo::EXP, lastExp);
    ShowLevel(UserInfo::lv());
    expText->object().parent()->setShown(true);
    isSetExp = true;
    menu->setShown(false);
}

void SoloSummary::CountExperience() {
    if (!isSetExp || (expTimes += deltaTime()) < kSecondsPerPoint) return;
    expTimes = 0;
    // The first test comes before the increment, so the count cannot pass lastExp. A prize of 0
    // points raises nothing, and this step brings the menu back.
    if (curExp < lastExp && ++curExp >= lvExp) LevelUp();
    SetExpShow();
    // At the top level the count stops even with points left; the stored total already includes
    // them.
    isSetExp = curExp < lastExp && lv < kTopLevel;
    menu->setShown(!isSetExp);
}

void SoloSummary::LevelUp() {
    store().SetInt(UserInfo::LV, lv + 1);
    ShowLevel(lv + 1);
    const GetLvTip& tip = *Instantiate(GetLvTip::kTemplate, MatchUIManger::Inst()->object()).Get<GetLvTip>();
    tip.lvText->setText(GetLanguage::Format(TextKey::reachedLv, {std::to_string(lv)}));
    tip.rewardText->setText("+" + std::to_string(lvManager->lvReward.at(lv)));
    UserInfo::Inst().AddCoins(lvManager->lvReward.at(lv));
}

}  // namespace game
