/*
 * Lets an autopilot, or just a held key, play whole races to check that the game can be won, that
 * it repeats itself for the same seed and that its levels, cars and prices fit together. The first
 * tests go through the control modes, the road types and the seeds. The later ones walk through
 * the level table and choose cars by price and level as they go. Where chance decides a race, a
 * retry or a count of wins over several seeds takes the place of a single result.
 */
#include "game/core/config/get_config.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "support/race_test.h"

namespace game {
namespace {

using support::json;
using support::ReturningPlayer;

class AutopilotTest : public support::RaceTest {
protected:
    bool Wins(int level) {
        StartLevel(level);
        return DriveToTheEnd();
    }

    /// Buys the best car that the player's level and coins allow, as the garage would sell it.
    static void GoShopping() {
        // The car and the coins are read afresh for each offer, since a purchase changes both. A
        // later offer has to beat the car that was just bought and fit the coins that are left.
        for (const CarConfig& offer : GetConfig::Inst().carsConfig().cars) {
            const bool better = offer.thdDang > LoadingManager::Inst()->carConfig()->thdDang;
            // A price of 0 or less marks a car that coins cannot buy.
            const bool affordable = offer.coinMoney > 0 && offer.coinMoney <= UserInfo::Inst().myCoin();
            if (!better || !affordable || offer.lvLock > UserInfo::lv()) continue;
            UserInfo::Inst().SpendCoin(offer.coinMoney);
            ChooseCar(offer.ID);
        }
    }
};

class ControlModeTest : public AutopilotTest, public testing::WithParamInterface<int> {
protected:
    // The mode is stored before the launch, so the game starts with it, and the autopilot then has
    // to steer through that kind of control.
    ControlModeTest() {
        Launch(ReturningPlayer({{"CAOZUO", GetParam()}}));
        Do("autopilot on");
    }
};

TEST_P(ControlModeTest, WinsALevelOfEachGoal) {
    for (const int goal : {LevelConfig::kCheckpoints, LevelConfig::kOvertakes, LevelConfig::kDistance}) {
        const int level = FirstLevelOf(goal);
        EXPECT_TRUE(Wins(level)) << "level " << level;
    }
}

TEST_P(ControlModeTest, DrivesEndlessAndSpeedRunsOnBothRoadsAndCrashesWhenTold) {
    int scene = 0;
    for (const GAMEMODE mode : {GAMEMODE::ENDLESS, GAMEMODE::SPEED}) {
        for (const bool twoWay : {false, true}) {
            SCOPED_TRACE(fmt::format("mode {}, two-way {}", static_cast<int>(mode), twoWay));
            // Over the four runs the scene goes 1, 2, 3 and back to 1.
            StartRun(mode, twoWay, scene++ % 3 + 1);
            // The run before ended with the order to crash, which has to be taken back.
            Do("autopilot on");
            Wait(60);
            const json driven = State()["race"];
            EXPECT_EQ(driven["isGameOver"], false);
            EXPECT_GT(driven["score"], 100);
            EXPECT_GT(driven["speed"], 120);

            Do("autopilot crash");
            // The order only starts the crash. The results may take up to 30 seconds to open.
            Do("until W_Over 30");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TiltButtonsWheel, ControlModeTest, testing::Values(0, 1, 2));

TEST_F(AutopilotTest, OneSeedGivesTheSameRaceTwiceAndAnotherADifferentOne) {
    const auto drive = [this](int seed) {
        // The options take effect at the launch, so they are set before it. Each drive is a new
        // game and carries nothing over from the one before.
        options.seed = seed;
        options.game.scene = "002";
        Launch();
        Do("autopilot on");
        std::vector<json> states;
        for (int second = 0; second < 45; ++second) {
            Wait(1);
            // Keeps the state of every second, so two races that part ways and happen to end alike
            // still count as different.
            states.push_back(State()["race"]);
        }
        return states;
    };
    const std::vector<json> first = drive(7);
    // Two cars that never moved would also give equal states, so the first race must have scored.
    EXPECT_GT(first.back()["score"], 0);
    EXPECT_EQ(drive(7), first);
    EXPECT_NE(drive(8), first);
}

/// These drive all thirty levels to judge the tables, not the code. The sanitize preset leaves them out by this name.
using Balance = AutopilotTest;

TEST_F(Balance, WinsTheWholeCareerInCarsItCanAffordAndReachesTheTopLevel) {
    Launch(ReturningPlayer({{"ISAD", 1}}));  // An interstitial would wait for someone to close it.
    Do("autopilot on");
    for (int level = 1; level <= GetConfig::Inst().levelsConfig().GetCount(); ++level) {
        // Each win has to unlock the next level. If one does not, the test stops here, as the rest
        // would say nothing.
        ASSERT_EQ(UserInfo::activeLevel(), level);
        const int playerLevel = UserInfo::lv();
        GoShopping();
        // Now and then a jam costs even a flawless driver a level, and a player would simply try again.
        ASSERT_TRUE(Wins(level) || Wins(level)) << "level " << level;
        // The experience is counted up on the panel, so the player's level is final only when the
        // buttons appear.
        Do("until W_Completed/menu 60");
        while (Sees("GetLvUpTip")) Tap("GetLvUpTip/okButton");
        // One win may raise the player by one level at most.
        EXPECT_LE(UserInfo::lv(), playerLevel + 1) << "level " << level;
    }
    EXPECT_EQ(UserInfo::lv(), UserInfo::kMaxLevel);
}

TEST_F(Balance, ANewcomerWinsEachOfTheFirstLevelsInTheFirstCarOnMostSeeds) {
    constexpr int kFirstLevels = 3, kSeeds = 10, kWinsNeeded = 8;
    // One slot more than there are levels, so that a level's number is its index. Slot 0 stays
    // unused.
    std::array<int, kFirstLevels + 1> wins{};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        options.seed = seed;
        Launch();
        ChooseCar(GetConfig::Inst().carsConfig().GetIndexCfg(0)->ID);
        Do("autopilot newcomer");
        // A win adds 1 and a loss 0. Nothing is asserted here, because up to two of the ten seeds
        // may lose a level.
        for (int level = 1; level <= kFirstLevels; ++level) wins[level] += Wins(level);
    }
    for (int level = 1; level <= kFirstLevels; ++level) {
        EXPECT_GE(wins[level], kWinsNeeded) << "wins at level " << level << " out of " << kSeeds;
    }
}

TEST_F(Balance, HoldingTheThrottleAloneWinsNoLevelEvenInTheBestCarThatIsOnSaleByThen) {
    Launch();
    // The key goes down once and is not released, so it is held through every level.
    Do("key Up down");
    int experience = 0;
    for (const LevelConfig& level : GetConfig::Inst().levelsConfig().levels) {
        int playerLevel = 1;
        // Takes the cost of one level after another off the experience until it no longer
        // suffices. If the first three cost 50, 70 and 90, then 130 points leave 80, then 10, and
        // the third step fails: level 3. Exactly 50 is enough for level 2.
        for (int left = experience; (left -= UserInfo::lvExp[playerLevel]) >= 0;) ++playerLevel;
        for (const CarConfig& offer : GetConfig::Inst().carsConfig().cars) {
            // The coins are not looked at, only whether the car is on sale at this level. The last
            // match in the table stays chosen.
            if (offer.coinMoney > 0 && offer.lvLock <= playerLevel) ChooseCar(offer.ID);
        }
        StartLevel(level.ID);
        Wait(5);
        // Makes sure that the car is really driving, since a car at a standstill would lose
        // without proving anything.
        ASSERT_GT(car().speed, 80);
        EXPECT_FALSE(DriveToTheEnd()) << "level " << level.ID;
        // Added although the level was lost: the next one is judged as if the player had won all
        // those before it.
        experience += level.exp;
    }
}

}  // namespace
}  // namespace game
