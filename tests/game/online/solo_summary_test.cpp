/*
 * Wins a level by hand: it sets the score, halts the race and creates the summary panel itself,
 * then reads the amount paid and the player level.
 */
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/results/network_jiesuan.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "support/race_test.h"

namespace game {
namespace {

using SoloSummaryTest = support::RaceTest;

TEST_F(SoloSummaryTest, AWonLevelPaysAndCountsUpToTheNextPlayerLevel) {
    LaunchToMenu();
    StartLevel(1);
    store().SetInt(UserInfo::EXP, 19);
    CarManager::Inst()->setScore(70);
    MatchUIManger::Inst()->Halt();
    Instantiate(NetworkJiesuan::kTemplate, MatchUIManger::Inst()->object());
    Do("until GetLvCoinTip");

    const int earn = LoadingManager::Inst()->levelConfig->earn;
    // The half is an integer division, so an earn of 101 shows 70 + 101 + 50 = 221.
    EXPECT_EQ(TextAt("earnedText"), std::to_string(70 + earn + earn / 2));
    EXPECT_EQ(UserInfo::lv(), 2);
    Do("until WorldJiesuan/menu");
}

}  // namespace
}  // namespace game
