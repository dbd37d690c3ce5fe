/*
 * Takes the game from wherever it is into a running race and sets up situations there. StartLevel
 * and StartRun put their choices into the shared LoadingManager, then Enter changes the scene and
 * waits for the race to run. A step that does not reach its state in time throws, so a test never
 * goes on from the wrong one.
 */
#include "support/race_test.h"

#include <stdexcept>

#include "engine/core/pool.h"
#include "game/core/config/get_config.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/racing/traffic/born.h"
#include "game/ui/results/w_completed.h"

namespace support {

using namespace game;

int RaceTest::FirstLevelOf(int matchType) {
    // Goes by the order of the config, not by the lowest ID.
    for (const LevelConfig& level : GetConfig::Inst().levelsConfig().levels) {
        if (level.matchType == matchType) return level.ID;
    }
    throw std::runtime_error("no career level has that goal");
}

void RaceTest::StartLevel(int id) {
    LoadingManager& context = *LoadingManager::Inst();
    context.gameMode = GAMEMODE::CAREER;
    // The result is dereferenced, so the ID must exist in the config.
    context.ChooseLevel(*GetConfig::Inst().levelsConfig().GetIDCfg(id));
    Enter(context.sceneName);
}

void RaceTest::StartRun(GAMEMODE mode, bool twoWay, int scene) {
    LoadingManager::Inst()->gameMode = mode;
    LoadingManager::Inst()->isNixing = twoWay;
    Enter(LoadingManager::RaceSceneName(scene));
}

void RaceTest::Enter(const std::string& scene) {
    // No player leaves the menu before it has opened its first panels.
    if (currentScene() == LoadingManager::kMenuScene) Wait(2 * LoadingManager::kPanelDelaySeconds);
    LoadingManager::Inst()->LeaveFor(scene);
    // One frame passes between asking for the scene and the first look at the race's instance.
    run->Step();
    AwaitRunning();
}

void RaceTest::ChooseCar(int id) {
    LoadingManager::Inst()->setCarConfig(GetConfig::Inst().carsConfig().GetIDCfg(id));
}

// Searches afresh after each Destroy, and so relies on a destroyed spawner no longer being found.
void RaceTest::CloseSpawners() {
    while (const auto spawner = FindComponent<Born>()) spawner->Destroy();
}

AICar& RaceTest::PlaceCar(float right, float ahead, bool oncoming) {
    Pool& pool = *UserInfo::AISpawnPool();
    Object& object = *pool.Spawn(pool.templateNames().front());
    // Offsets run along the world's axes, x to the right and z ahead, from where the player's car
    // is now.
    object.setPosition(myCar().object().position() + vec3(right, 0, ahead));
    AICar& traffic = *object.Get<AICar>();
    traffic.SetInit(oncoming);
    return traffic;
}

void RaceTest::Crash() {
    // The car stands 6 ahead with no sideways offset, so the crash is due within the one second
    // allowed below.
    car().speed = 160;
    PlaceCar(0, 6);
    if (!run->RunUntil([] { return race().isGameOver; }, 1)) throw std::runtime_error("the car did not crash");
}

void RaceTest::AwaitRunning() {
    if (!run->RunUntil([] { return race().isRunning(); }, 5)) throw std::runtime_error("the race does not run");
}

// The race's time stops whether the level is won or lost; the presence of the results panel tells
// which.
bool RaceTest::DriveToTheEnd() {
    constexpr double kLongestRaceSeconds = 600;
    if (!run->RunUntil([] { return race().isTimeStop; }, kLongestRaceSeconds)) {
        throw std::runtime_error("the race does not end");
    }
    // A level that is lost gets the continue offer first.
    return static_cast<bool>(UIMgr::GetPanel<W_Completed>());
}

}  // namespace support
