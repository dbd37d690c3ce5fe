/*
 * Goes through the car and level tables row by row and checks that the race can work with their
 * values. Each car is really chosen and raced, while levels are compared with fixed bounds; the
 * trace names the row that fails.
 */
#include "engine/audio/clip.h"
#include "engine/core/assets.h"
#include "game/core/config/get_config.h"
#include "game/racing/road/ground_manager.h"
#include "support/race_test.h"

namespace game {
namespace {

class RaceTablesTest : public support::RaceTest {
protected:
    RaceTablesTest() { Launch(); }
};

TEST_F(RaceTablesTest, EveryCarRacesWithAVoiceAndRisingGears) {
    for (const CarConfig& row : GetConfig::Inst().carsConfig().cars) {
        SCOPED_TRACE(row.name);
        ChooseCar(row.ID);
        StartRun(GAMEMODE::ENDLESS);
        EXPECT_TRUE(Load<Clip>("Sound/CarEngine/" + row.engineSound + "/2/sound_002"));
        EXPECT_TRUE(row.firDang < row.secDang && row.secDang < row.thdDang && row.thdDang < row.danqiSpeed);
        // The product is zero as soon as one factor is, so one check covers all three divisors.
        EXPECT_NE(row.gear * row.upAngle * row.speedAngle, 0) << "these are divisors";
    }
}

TEST_F(RaceTablesTest, NoLevelStartsShortOfTimeOrHasAGateAmongTheOpeningSections) {
    for (const LevelConfig& level : GetConfig::Inst().levelsConfig().levels) {
        SCOPED_TRACE(level.ID);
        EXPECT_GT(level.defaultTime, 10);
        // The distance bound applies to matchType 1; levels of another type pass whatever their
        // distance.
        EXPECT_TRUE(level.matchType != 1 || level.distance > GroundManager::kLiveSectionsWithMirrors);
    }
}

}  // namespace
}  // namespace game
