/*
 * Puts single cars on an otherwise empty road and checks what happens when the player meets them:
 * crash, scrape, score or combo. PlaceCar sets up the encounter and Approach drives through it at
 * a held speed, returning once it is decided, after which the tests read the score and the car's
 * state. The spawners have to be closed first, because an empty pool is one of the signs that the
 * encounter is over. The last test leaves them open and looks at the lanes and directions of the
 * spawned traffic instead.
 */
#include <set>

#include "engine/core/pool.h"
#include "game/core/user_info.h"
#include "game/racing/units.h"
#include "support/race_test.h"

namespace game {
namespace {

class TrafficTest : public support::RaceTest {
protected:
    TrafficTest() { Launch(); }

    void StartOnEmptyRoad(GAMEMODE mode = GAMEMODE::ENDLESS) {
        StartRun(mode);
        CloseSpawners();
        myCar().object().setPosition({kLaneX[1], 0, 0});
    }

    /// Holds the speed until the traffic has gone by or something has touched the car.
    void Approach(float speed) {
        const auto over = [] {
            return race().isGameOver || car().isHurt || UserInfo::AISpawnPool()->spawned().empty();
        };
        ASSERT_TRUE(run->RunUntil(
            [&] {
                // Asked before the speed is set, so that the speed a contact leaves behind is not
                // overwritten and can be checked afterwards.
                if (over()) return true;
                car().speed = speed;
                return false;
            },
            30));
    }
};

TEST_F(TrafficTest, WhichContactsAreCrashes) {
    struct Case {
        GAMEMODE mode;
        float speed;
        bool oncoming, crash;
    };
    // In endless mode 146 and 144 enclose the speed from which hitting a car of the same direction
    // is a crash. An oncoming car is a crash even at 40, and in SPEED mode 100 is already enough.
    for (const Case& c : {Case{GAMEMODE::ENDLESS, 146, false, true}, Case{GAMEMODE::ENDLESS, 144, false, false},
                          Case{GAMEMODE::ENDLESS, 40, true, true}, Case{GAMEMODE::SPEED, 100, false, true}}) {
        StartOnEmptyRoad(c.mode);
        PlaceCar(0, 20, c.oncoming);
        Approach(c.speed);
        EXPECT_EQ(Sees("W_Over"), c.crash) << c.speed;
        Wait(0.3);
        // Holds for scrapes too: a contact at 144 that does not end the race still costs the car
        // much of its speed.
        EXPECT_LT(car().speed, 85) << c.speed;
    }
}

TEST_F(TrafficTest, WhichPassesScore) {
    struct Case {
        float speed, right;
        bool oncoming, touched, scores;
    };
    StartOnEmptyRoad();
    // 156 and 154 enclose the speed needed to score on a car of the same direction. An oncoming
    // car scores even at 40, while one two lanes away, or one already touched, gives nothing at
    // 170.
    for (const Case& c : {Case{156, kNextLane, false, false, true}, Case{154, kNextLane, false, false, false},
                          Case{40, -kNextLane, true, false, true}, Case{170, 2 * kNextLane, false, false, false},
                          Case{170, kNextLane, false, true, false}}) {
        // The rows share one race, so each is judged by its own gain and not by the total.
        const int before = car().score();
        PlaceCar(c.right, 20, c.oncoming).isTouch = c.touched;
        Approach(c.speed);
        EXPECT_EQ(car().score() > before, c.scores) << c.speed << " km/h, " << c.right << " to the right";
    }
}

TEST_F(TrafficTest, OvertakesInQuickSuccessionMultiplyUntilTheComboRunsOut) {
    StartOnEmptyRoad();
    // The same speed for all three keeps them 20 apart, so the passes follow each other closely
    // enough to score 10, 20 and 30.
    for (const float ahead : {20, 40, 60}) PlaceCar(kNextLane, ahead).defaultSpeed = 60;
    Approach(170);
    EXPECT_EQ(car().score(), 10 + 20 + 30);
    EXPECT_EQ(TextAt("comboText"), "X3");

    Wait(2.5);
    EXPECT_FALSE(Sees("comboText"));
    PlaceCar(kNextLane, 20);
    Approach(170);
    // With the combo over, the next pass is worth 10 again; a combo still alive would have made it
    // 40.
    EXPECT_EQ(car().score(), 60 + 10);
}

TEST_F(TrafficTest, AtTopSpeedAndTenFramesASecondEveryPassCountsAndNoCarIsPassedThrough) {
    options.frameRate = 10;
    // The constructor has already launched the game, so the new frame rate needs a second launch.
    Launch();
    // A frame moves the traffic more than 12 units: try every phase of it.
    for (float ahead = 30; ahead < 44; ahead += 1) {
        for (const bool oncoming : {false, true}) {
            StartOnEmptyRoad();
            PlaceCar(kNextLane, ahead, oncoming);
            // 450 km/h is 125 metres a second, or 12.5 in a frame of a tenth of a second. The
            // starting distances from 30 to 43 therefore span more than one frame's step.
            Approach(450);
            EXPECT_EQ(car().score(), 10) << ahead;

            PlaceCar(0, ahead, oncoming);
            Approach(450);
            EXPECT_TRUE(race().isGameOver) << ahead;
            // Still the 10 points of the first car: running into the second must not count as
            // passing it.
            EXPECT_EQ(car().score(), 10) << ahead;
        }
    }
}

TEST_F(TrafficTest, ACarThatCatchesUpBrakesWhileTheOtherSpeedsAwayButNotDuringAPause) {
    StartOnEmptyRoad();
    AICar& behind = PlaceCar(kNextLane, 100);
    // At equal speeds the gap of 9 would stay as it is, so a change in either speed comes from the
    // cars reacting to each other.
    AICar& ahead = PlaceCar(kNextLane, 109);
    behind.defaultSpeed = ahead.defaultSpeed = 60;
    // Paused before a single frame has run, so both cars must still have the 60 they were given.
    race().ClickPause();
    Wait(1);
    EXPECT_EQ(behind.defaultSpeed, 60);
    EXPECT_EQ(ahead.defaultSpeed, 60);

    Tap("continueButton");
    AwaitRunning();
    Wait(1);
    EXPECT_LT(behind.defaultSpeed, 60);
    EXPECT_GT(ahead.defaultSpeed, 60);
}

TEST_F(TrafficTest, AScrapeRestsDuringAPauseAndIsForgottenWhenTheCarIsFrozen) {
    StartOnEmptyRoad();
    PlaceCar(0, 8);
    // 140 is below the crash speed, so the contact leaves the car hurt and the race going.
    Approach(140);
    race().ClickPause();
    const float speed = car().speed;
    Wait(1);
    EXPECT_EQ(car().speed, speed);

    // Makes sure there is a scrape to forget; otherwise the last check would pass without
    // UpTimeOver doing anything.
    ASSERT_TRUE(car().isHurt);
    myCar().UpTimeOver(true);
    EXPECT_FALSE(car().isHurt);
}

TEST_F(TrafficTest, OnlyTheLeftLanesOfATwoWayRoadAreOncoming) {
    for (const bool twoWay : {false, true}) {
        StartRun(GAMEMODE::ENDLESS, twoWay);
        std::set<float> lanes;
        // The result is not checked here: if the time runs out, the comparison below names the
        // lanes that stayed empty.
        run->RunUntil(
            [&] {
                for (const auto& other : UserInfo::AISpawnPool()->spawned()) {
                    // The insertion succeeds once per lane, so the direction is checked on the
                    // first car seen in each.
                    if (lanes.insert(other->position().x).second) {
                        EXPECT_EQ(other->Get<AICar>()->isNixing, twoWay && other->position().x < 0);
                    }
                }
                return lanes.size() == kLaneX.size();
            },
            6);
        // The set is sorted and the comparison is in order, so kLaneX has to run from left to
        // right.
        EXPECT_THAT(lanes, testing::ElementsAreArray(kLaneX));
    }
}

}  // namespace
}  // namespace game
