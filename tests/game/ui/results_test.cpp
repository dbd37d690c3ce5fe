/*
 * Checks what a finished race does to the player's coins, experience, levels and bests, and what
 * the results panel then shows. Most tests store a starting state, set the car's score by hand and
 * complete the race at once, so the expected sums follow from the level's config and not from any
 * driving. The payouts are then read from the store, and the labels and buttons from the screen.
 * Level-up tips and adverts can lie over the panel, so the tests clear them away in the order in
 * which they appear.
 */
#include "game/ads/ads_test.h"
#include "game/core/config/get_config.h"
#include "game/core/loading_manager.h"
#include "game/ui/results/get_lv_up_tip.h"
#include "game/ui/results/lv_manager.h"
#include "game/ui/results/rewards.h"
#include "game/ui/results/w_completed.h"
#include "game/ui/tips/w_image_tip.h"
#include "support/race_test.h"

namespace game {
namespace {

using support::json;
using support::ReturningPlayer;

// Traced through the table: a win at four stars in tier 3 leads to tier 4 with one star, not none,
// while tier 8 goes on to a sixth star. A loss may leave a tier with no stars, as from 4/1 to 4/0,
// and only a loss at no stars drops a tier, as from 2/0 to 1/3. At 0/0 a loss changes nothing.
TEST(Ladder, AMatchMovesOneStarAndCarriesOverTheEndsOfATier) {
    const struct {
        Standing before;
        bool won;
        Standing after;
    } cases[] = {{{3, 3}, true, {3, 4}},  {{3, 4}, true, {4, 1}},  {{8, 5}, true, {8, 6}},
                 {{4, 1}, false, {4, 0}}, {{2, 0}, false, {1, 3}}, {{0, 0}, false, {0, 0}}};
    for (const auto& [before, won, after] : cases) {
        EXPECT_EQ(AfterMatch(before, won), after) << before.tier << "/" << before.stars;
    }
}

class Results : public support::RaceTest {
protected:
    static constexpr int kScore = 70;

    /// Plays the level for a player who has these things stored and has switched the interstitials off.
    void Win(int level, json stored = json::object()) {
        // The parameter is a copy, so the caller's values stay as they were.
        stored["ISAD"] = 1;
        LaunchToMenu(ReturningPlayer(stored));
        StartLevel(level);
        Finish();
    }

    void Finish() {
        // The score has to be in place before the race is completed, since that is when it is paid
        // out.
        car().setScore(kScore);
        race().Completed();
        Wait(0.3);
    }

    static const LevelConfig& Level(int id) { return *GetConfig::Inst().levelsConfig().GetIDCfg(id); }
    // The panel must be open already, since the pointer is followed without a check.
    static W_Completed& panel() { return *UIMgr::GetPanel<W_Completed>(); }
};

TEST_F(Results, AFirstClearPaysInFullAndOnlyOnceAndAReplayPaysHalf) {
    // The level played is also the active one, which makes this a first clear. Both gains of
    // experience stay below the next level-up, so EXP can be checked as a plain sum.
    Win(2, {{"ACTIVELEVEL", 2}, {"LV", 4}, {"EXP", 160}});
    // Opening the panel once more must not pay a second time.
    UIMgr::OpenPanel<W_Completed>();
    const int earn = Level(2).earn, exp = Level(2).exp;
    // The score and half of the level's earnings are paid for any win, and a first clear adds the
    // full earnings. With earnings of 100 that is 70 + 50 + 100 = 220, and a replay pays 120.
    const int firstPay = kScore + earn / 2 + earn;
    EXPECT_EQ(Stored("MYCOIN"), firstPay);
    EXPECT_EQ(Stored("EXP"), 160 + exp);
    EXPECT_EQ(Stored("ACTIVELEVEL"), 3);
    EXPECT_EQ(Stored("BESTSCORE"), kScore);
    EXPECT_FALSE(Sees("W_Completed/menu"));

    Tap("W_Completed/restartObj");
    AwaitRunning();
    Finish();
    EXPECT_EQ(Stored("MYCOIN"), firstPay + kScore + earn / 2);
    EXPECT_EQ(Stored("EXP"), 160 + exp + exp / 2);
    EXPECT_EQ(Stored("ACTIVELEVEL"), 3);

    Tap("W_Completed/nextObj");
    AwaitRunning();
    EXPECT_EQ(LoadingManager::Inst()->levelConfig->ID, 3);
}

TEST_F(Results, TheVideoMultipliesTheEarningsOnce) {
    // At level 15 no experience is gained, so no level-up can add coins or cover the panel.
    Win(1, {{"LV", 15}});
    const int earned = Stored("MYCOIN");
    // Skips the label's first character and reads the number behind it.
    const int factor = std::stoi(panel().DoubleText->text().substr(1));
    Tap("W_Completed/doubleButton");
    Await("the video's row", [&] { return Sees("W_Completed/movieReward"); });
    // The button's video has already paid by now. This reports a second success, which must add
    // nothing.
    panel().WatchSummaryRewardSuccess();
    Wait(1);
    // The video's coins come on top of those already earned: 100 coins and a factor of 3 make 400.
    EXPECT_EQ(Stored("MYCOIN"), earned * (1 + factor));
    EXPECT_EQ(TextAt("W_Completed/totalRewardText"), Stored("MYCOIN").dump());
    EXPECT_FALSE(Sees("W_Completed/doubleButton"));
}

TEST_F(Results, AFailedMissionOffersTheVideoOnlyForSomeCoins) {
    for (const int score : {0, kScore}) {
        LaunchToMenu(ReturningPlayer({{"ISAD", 1}}));
        StartLevel(1);
        car().setScore(score);
        W_Completed::OpenAsLost();
        Wait(0.3);
        EXPECT_EQ(Sees("W_Completed/doubleButton"), score > 0) << score;

        // Called directly, because without coins there is no button to tap.
        panel().WatchSummaryRewardSuccess();
        EXPECT_EQ(Sees("W_Completed/movieReward"), score > 0) << "a video that was not offered pays nothing";
    }
}

TEST_F(Results, ALevelUpAnnouncesItsCarAndPaysWhenClaimed) {
    // Level 2 needs 70 points, so any gain of experience lifts the player to level 3.
    Win(1, {{"LV", 2}, {"EXP", 69}});
    const int earned = Stored("MYCOIN");
    Tap("GetLvUpTip/okButton");
    EXPECT_EQ(Stored("LV"), 3);
    // The level counts at once, but its 300 coins are paid only when the tip below the notice is
    // confirmed.
    EXPECT_EQ(Stored("MYCOIN"), earned);
    Tap("W_ImageTip/OKButton");
    EXPECT_EQ(Stored("MYCOIN"), earned + 300);
    Do("until W_Completed/menu");
    // One point of the gain completes level 2, and the rest counts towards the 90 of level 3.
    EXPECT_EQ(TextAt("W_Completed/expText"), fmt::format("{}/90", Level(1).exp - 1));
}

TEST_F(Results, TheNewsOfAVideosCoinsLeavesTheNextLevelUpToBeClaimed) {
    Win(10, {{"ACTIVELEVEL", 10}, {"LV", 2}, {"EXP", 69}});
    Await("the first level-up", [&] { return UIMgr::GetPanel<W_ImageTip>() != nullptr; });
    // Read while the first tip is up, since the panel is filled anew for later ones.
    const int multiple = UIMgr::GetPanel<W_ImageTip>()->movieReward;
    const int earned = Stored("MYCOIN");
    // The video ends just before the count reaches the next level, so the news of its coins comes after that.
    Await("the count near level 4", [&] { return panel().curExp >= panel().lvExp - 10; });
    // Stands in for the end of the video and reports its success to the game directly.
    AdsTest::Inst()->WatchLvUpRewardSuccess();
    Do("until W_Completed/menu");

    // The notices of the cars lie one over the other, on top of the tip.
    std::vector<std::string> tips;
    // Notices and tips can come in any order, so each step deals with whatever lies on top and
    // then gives the next one time to open. The loop runs for at least six seconds, so a tip too
    // many would be caught as well.
    for (int step = 0; step < 10; ++step) {
        if (const auto notice = FindComponent<GetLvUpTip>()) {
            notice->object().Destroy();
        } else if (Sees("W_ImageTip/OKButton")) {
            tips.push_back(TextAt("W_ImageTip/rewardText"));
            Tap("W_ImageTip/OKButton");
        }
        Wait(0.6);
    }
    const int nextReward = panel().lvManager->lvReward[4];
    // The order matters: the reward for level 4 has to be claimed before the news of the video's
    // coins takes over the panel.
    EXPECT_THAT(tips, testing::ElementsAre(fmt::format("+{}", nextReward), fmt::format("+{}", multiple)));
    EXPECT_EQ(Stored("LV"), 4);
    // The first level-up pays the video's amount in place of its plain reward, so only two sums
    // are added.
    EXPECT_EQ(Stored("MYCOIN"), earned + multiple + nextReward);
}

TEST_F(Results, TheLastLevelAndTheHighestRankLeadNoFurther) {
    // The config is read with a game running, and Win then launches again with the number found.
    LaunchToMenu();
    const int last = GetConfig::Inst().levelsConfig().GetCount();
    Win(last, {{"ACTIVELEVEL", last}, {"LV", 15}, {"EXP", 5}});
    EXPECT_EQ(Stored("ACTIVELEVEL"), last);
    EXPECT_EQ(Stored("EXP"), 5);
    // At the highest level the bar is drawn full, whatever EXP holds.
    EXPECT_EQ(TextAt("W_Completed/expText"), "800/800");
    EXPECT_TRUE(Sees("W_Completed/home"));
    EXPECT_FALSE(Sees("W_Completed/nextObj"));
}

TEST_F(Results, TheLastLevelPaysItsFirstClearOnlyOnce) {
    LaunchToMenu();
    const int last = GetConfig::Inst().levelsConfig().GetCount();
    const int earn = Level(last).earn;
    Win(last, {{"ACTIVELEVEL", last}, {"LV", 15}});
    EXPECT_EQ(Stored("MYCOIN"), kScore + earn / 2 + earn);
    // ACTIVELEVEL cannot move past the last level, so it cannot tell a first clear from a replay
    // there. This key does.
    EXPECT_EQ(Stored("LASTLEVELCLEARED"), last);

    for (const int replay : {1, 2}) {
        const int coins = Stored("MYCOIN");
        Tap("W_Completed/restartObj");
        AwaitRunning();
        Finish();
        EXPECT_EQ(Stored("MYCOIN"), coins + kScore + earn / 2) << "replay " << replay;
        EXPECT_FALSE(Sees("W_Completed/firstLevelReward"));
    }
    EXPECT_EQ(Stored("ACTIVELEVEL"), last);
}

TEST_F(Results, ALevelWonAsAPrizeShowsAnEmptyBar) {
    Win(1, {{"LV", 9}});
    Do("until W_Completed/menu");
    EXPECT_EQ(TextAt("W_Completed/expText"), "0/1000");
    EXPECT_EQ(Stored("LV"), 9);
}

TEST_F(Results, ASpeedRunKeepsItsTopSpeedOnlyWhenItIsABest) {
    LaunchToMenu(ReturningPlayer({{"BESTSPEEDSCORE", 215}, {"ISAD", 1}}));
    // 200 stays below the stored 215 and leaves it alone. 216.7 is cut to 216 and replaces it.
    for (const auto& [kmh, best] : {std::pair{200.0f, 215}, {216.7f, 216}}) {
        StartRun(GAMEMODE::SPEED);
        car().speedModeSpeed = kmh;
        Finish();
        EXPECT_EQ(Stored("BESTSPEEDSCORE"), best);
        EXPECT_EQ(TextAt("W_Completed/bestScoreText"), fmt::format("{}km/h", best));
    }
    // A speed run pays its score and nothing more, whether or not it is a best: 70 + 70 = 140.
    EXPECT_EQ(Stored("MYCOIN"), 2 * kScore);
}

TEST_F(Results, InterstitialsFollowTheFirstResultsTheSecondWinAndAContinuedRun) {
    LaunchToMenu(ReturningPlayer({{"LV", 15}}), {{"adNetwork", "YOMOB"}});
    std::string shown;
    const auto note = [&] {
        Finish();
        const bool advert = Sees("Adverts/interstitial");
        shown += advert ? 'Y' : '-';
        // An open advert would cover the buttons and keep the next race from starting.
        if (advert) Tap("Adverts/interstitialCloseButton");
    };
    for (int win = 0; win < 4; ++win) {
        StartLevel(1);
        note();
    }
    for (const bool continued : {true, false}) {
        StartRun(GAMEMODE::ENDLESS);
        // With false this leaves the flag as StartRun set it, so the last run also shows that a
        // new run forgets the continuation of the one before.
        LoadingManager::Inst()->isContinue |= continued;
        note();
    }
    // One mark for each result: the four wins alternate, the continued run shows an advert and the
    // last run shows none.
    EXPECT_EQ(shown, "Y-Y-Y-");
}

}  // namespace
}  // namespace game
