#pragma once

#include "game/core/config/levels_config.h"
#include "game/core/modes.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/traffic/ai_car.h"
#include "game/racing/units.h"
#include "support/game_test.h"

namespace support {

/// The real game, taken straight into its races. Each way in returns when the countdown has ended.
class RaceTest : public GameTest {
protected:
    /// From one lane of the player's way to the next.
    static constexpr float kNextLane = game::kLaneX[3] - game::kLaneX[2];

    /// The ID of the first career level with that goal, one of `LevelConfig`'s match types.
    static int FirstLevelOf(int matchType);
    void StartLevel(int id);
    void StartRun(game::GAMEMODE mode, bool twoWay = false, int scene = 1);
    /// For the races from now on.
    static void ChooseCar(int id);

    /// No more traffic comes by itself.
    static void CloseSpawners();
    /// Puts a car of the player's way on the road, that far to the right of the player's car and ahead of it.
    static game::AICar& PlaceCar(float right, float ahead, bool oncoming = false);
    /// Runs into a car at a speed that wrecks.
    void Crash();
    void AwaitRunning();
    /// Runs until the career level ends, and tells whether it was won.
    bool DriveToTheEnd();

    static game::MatchUIManger& race() { return *game::MatchUIManger::Inst(); }
    static game::CarManager& car() { return *game::CarManager::Inst(); }
    static game::MyCar& myCar() { return *game::MyCar::Inst(); }

private:
    void Enter(const std::string& scene);
};

}  // namespace support
