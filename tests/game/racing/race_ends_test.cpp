/*
 * Plays races up to their end and checks which end wins: finish, time-out, wreck or continue. The
 * tests place the car just short of a gate or set the clock to almost nothing, then let a short
 * time pass, so the order of these steps decides the case. Level, endless and online races share
 * the helpers of the fixture.
 */
#include "engine/core/pool.h"
#include "engine/ui/ui_rect.h"
#include "game/core/config/get_config.h"
#include "game/core/loading_manager.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/racing/flow/world_pause.h"
#include "game/racing/race_mode.h"
#include "game/racing/road/ground_manager.h"
#include "game/racing/units.h"
#include "support/race_test.h"

namespace game {
namespace {

using support::ReturningPlayer;

class RaceEndsTest : public support::RaceTest {
protected:
    RaceEndsTest() { Launch(ReturningPlayer({{"MYCOIN", 5000}})); }

    // Closes the spawners so that the drive to a gate meets no traffic.
    void StartEmptyLevel() {
        StartLevel(FirstLevelOf(LevelConfig::kCheckpoints));
        CloseSpawners();
    }

    /// Without a room, so that the race is the player's alone.
    void StartOnline(NetworkMode mode, RoomType room = RoomType::DEFAULT) {
        // Mode and room type must be in place before the run starts.
        LoadingManager::Inst()->networkMode = mode;
        LoadingManager::Inst()->roomtype = room;
        StartRun(GAMEMODE::NETWORK);
    }

    static float travel() { return GroundManager::Inst()->travel(); }

    void DriveTo(float distance) {
        ASSERT_TRUE(run->RunUntil(
            [&] {
                // Set anew on every check, so neither coasting nor a lack of throttle slows the
                // drive.
                car().speed = 170;
                return travel() >= distance;
            },
            200));
    }

    // The last gate stands one section before the full length: with 3 stretches of 10 sections it
    // is at 29 sections.
    static float FinishOfLevel() { return kSectionLength * (RaceLevel().distance * RaceLevel().count - 1); }
};

TEST_F(RaceEndsTest, CheckpointsAddTimeAndTheMirrorsBringTheGatesNearer) {
    for (const int mirror : {0, 1}) {
        Launch(ReturningPlayer({{"MIRROR", mirror}}));
        StartEmptyLevel();
        const float nearer = 200 * mirror;
        // Two units short of the gate, which the following tenth of a second carries the car
        // across. With the mirrors on, the gate is 200 nearer.
        DriveTo(kSectionLength * (RaceLevel().distance - 1) - nearer - 2);
        const float before = race().times();
        Wait(0.1);
        // The tenth of a second driven is taken off before the bonus is added.
        EXPECT_NEAR(race().times(), before - 0.1 + RaceLevel().addTime, 0.01);
        EXPECT_EQ(TextAt("addTimeTip"), fmt::format("+{}s", RaceLevel().addTime));

        DriveTo(FinishOfLevel() - nearer - 2);
        EXPECT_FALSE(race().isGameOver);
        Wait(0.1);
        EXPECT_TRUE(Sees("W_Completed"));
    }
}

TEST_F(RaceEndsTest, AWreckCostsThreeSecondsOfDrivingAndTwoMoreOfTheClock) {
    StartEmptyLevel();
    Crash();
    const float atCrash = race().times();
    const Handle<Object> struck = Pool::Find("AICars")->spawned().at(0);
    const float impactZ = struck->position().z;
    Wait(0.3);
    EXPECT_GE(struck->position().z, impactZ) << "the car has sunk into the one it hit";
    AwaitRunning();
    EXPECT_NEAR(race().times(), atCrash - 5, 0.05);
    EXPECT_THAT(Pool::Find("AICars")->spawned(), testing::IsEmpty());
}

TEST_F(RaceEndsTest, AWreckDoesNotUndoATimeOutAndAContinueLeavesItsFullTwentySeconds) {
    // Once accepted at once and once after five seconds, so that time spent on the offer would
    // show if it were taken from the twenty.
    for (const double hesitation : {0.0, 5.0}) {
        StartEmptyLevel();
        race().setTimes(0.5f);
        Crash();
        Do("until W_Over 1");
        Wait(hesitation);
        EXPECT_TRUE(race().isGameOver);

        Tap("W_Over/CoinButton");
        // The restart takes about three seconds, in which the race must not run yet.
        Wait(2.9);
        EXPECT_FALSE(race().isRunning());
        AwaitRunning();
        EXPECT_NEAR(race().times(), 20, 0.05);
    }
}

TEST_F(RaceEndsTest, AFinishGatePassedInAWreckWinsAfterwardEvenWithNoTimeToSpare) {
    StartEmptyLevel();
    DriveTo(FinishOfLevel() - 12);
    // Less than the 5 seconds a wreck costs, so the clock alone would end the race. The gate
    // passed while coasting has to count first.
    race().setTimes(4);
    Crash();
    Wait(2.5);
    ASSERT_GT(travel(), FinishOfLevel());
    EXPECT_TRUE(DriveToTheEnd());
    EXPECT_FALSE(Sees("W_Over"));
}

TEST_F(RaceEndsTest, AFinishGatePassedBehindTheContinueOfferWinsAfterTheContinue) {
    StartEmptyLevel();
    DriveTo(FinishOfLevel() - 8);
    // Time runs out 8 units before the gate, and the car rolls through it while the offer is open.
    // The win has to wait for the continue.
    race().setTimes(0);
    Wait(2);
    EXPECT_FALSE(Sees("W_Completed"));
    Tap("W_Over/CoinButton");
    EXPECT_TRUE(DriveToTheEnd());
}

TEST_F(RaceEndsTest, TheGoalPanelEndsInItsPlaceThoughTheHudWasHiddenDuringItsSlide) {
    StartEmptyLevel();
    Tap("pauseButton");
    Wait(7);
    Tap("continueButton");
    AwaitRunning();
    EXPECT_EQ(UiRect::Of(*race().timeMatch).anchoredPosition(), vec2(0, -110));
    // Seven seconds of pause have not touched the clock either.
    EXPECT_NEAR(race().times(), RaceLevel().defaultTime, 0.1);
}

TEST_F(RaceEndsTest, AnEndlessRunOffersTwoContinuesAndEndsAtTheThirdCrash) {
    StartRun(GAMEMODE::ENDLESS);
    for (int i = 0; i < 2; ++i) {
        Crash();
        Tap("W_Over/CoinButton");
        AwaitRunning();
    }
    // Both continues are used up, so the third crash leads straight to the results.
    Crash();
    EXPECT_TRUE(Sees("W_Completed"));
    EXPECT_FALSE(Sees("W_Over"));
}

TEST_F(RaceEndsTest, TheOnlineFinishIsEquallyFarWithMirrorsAndItsClockNeverTimesOut) {
    for (const int mirror : {0, 1}) {
        Launch(ReturningPlayer({{"MIRROR", mirror}}));
        StartOnline(NetworkMode::RACINGNETWORK);
        // An empty clock would end a level. Online it must not.
        race().setTimes(0);
        // The same 149 sections for both settings, without the 200 that the mirrors take off in a
        // level.
        DriveTo(149 * kSectionLength - 2);
        EXPECT_FALSE(race().isGameOver);
        Wait(0.1);
        EXPECT_TRUE(Sees("W_Completed"));
    }
}

TEST_F(RaceEndsTest, RollingThroughTheOnlineFinishAfterTheCountdownIsNoFinish) {
    StartOnline(NetworkMode::RACINGNETWORK);
    DriveTo(149 * kSectionLength - 8);
    // Puts the race at the end of its countdown. The car still rolls over the line, which must not
    // mark the player as finished.
    race().isCountDown = true;
    race().countDown = 0;
    Wait(2);
    ASSERT_GT(travel(), 149 * kSectionLength);
    EXPECT_FALSE(PunPlayerProp::GetIsFinish(LocalPlayer()));
}

TEST_F(RaceEndsTest, InTheWorldRoomOvertakesTouchNoClockAndACrashClosesThePauseOverlay) {
    StartOnline(NetworkMode::OVERTAKENETWORK, RoomType::WORLD);
    PlaceCar(kNextLane, 10);
    // Far enough to pass the car placed 10 ahead. The score shows that the overtake counted, and
    // the clock stays at 0.
    DriveTo(travel() + 60);
    EXPECT_GT(car().score(), 0);
    EXPECT_EQ(race().times(), 0);

    Tap("pauseButton");
    EXPECT_TRUE(Sees("WorldPause"));
    Crash();
    // Otherwise the overlay would lie over the offer that the crash brings up.
    EXPECT_FALSE(Sees("WorldPause"));

    Tap("W_Over/CoinButton");
    AwaitRunning();
    Tap("pauseButton");
    FindComponent<WorldPause>()->ClickHome();
    EXPECT_TRUE(Sees("WorldJiesuan"));
}

}  // namespace
}  // namespace game
