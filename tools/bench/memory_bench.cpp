/*
 * Watches for growth by printing the heap in use and the number of graphics objects at intervals
 * during one long game. RunMemory keeps a single GameRun for everything, so whatever is not
 * released adds up from line to line. ChangeScenes goes back and forth between races and the menu
 * first; then Drive stays in one race.
 */
#include "bench/memory_bench.h"

#include <malloc.h>

#include "bench/drawing.h"
#include "engine/core/scene.h"
#include "game/core/loading_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "playtest/commands.h"

namespace bench {
namespace {

using game::kSceneCount;
using game::LoadingManager;

/// Names are dealt from 1 upward, so this covers far more objects than the game has, or could leak in a run.
int CountGraphicsObjects() {
    constexpr GLuint kHighestName = 100'000;
    int count = 0;
    // Each kind of object has its own names, so one number can count up to six times. The glIs
    // functions return 1 or 0, which is why their results can be added up.
    for (GLuint name = 1; name <= kHighestName; ++name) {
        for (const auto exists :
             {glIsBuffer, glIsTexture, glIsFramebuffer, glIsRenderbuffer, glIsVertexArray, glIsProgram})
            count += exists(name);
    }
    return count;
}

void Report(const std::string& moment) {
    const struct mallinfo2 heap = mallinfo2();
    // Adds the blocks in use in malloc's arenas to the large ones it mapped separately, which
    // uordblks leaves out.
    fmt::print("{:<28}{:>9.2f} MiB of heap{:>7} graphics objects\n", moment,
               static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), CountGraphicsObjects());
    std::fflush(stdout);
}

void Visit(playtest::GameRun& run, const std::string& scene, double seconds) {
    LoadingManager::Inst()->gameMode = game::GAMEMODE::ENDLESS;
    LoadingManager::Inst()->LeaveFor(scene);
    run.RunFor(seconds);
    run.Draw();
}

void ChangeScenes(playtest::GameRun& run, int changes) {
    constexpr int kChangesPerLine = 6 * kSceneCount;
    // Each round makes two changes, to a race and back. With three scenes the rounds at 2, 4 and 6
    // visit scenes 2, 3 and 1. An odd count is rounded down, and the last round always reports.
    for (int done = 2; done <= changes; done += 2) {
        Visit(run, LoadingManager::RaceSceneName(done / 2 % kSceneCount + 1), 8);
        Visit(run, LoadingManager::kMenuScene, 1);
        if (done % kChangesPerLine == 0 || done + 2 > changes) Report(fmt::format("after {} scene changes", done));
    }
}

void Drive(playtest::GameRun& run, playtest::Commands& commands, int minutes) {
    constexpr int kMinutesPerLine = 10;
    Visit(run, LoadingManager::RaceSceneName(1), 5);
    for (int minute = 1; minute <= minutes; ++minute) {
        run.RunFor(60);
        run.Draw();
        // A race that has ended would let the remaining minutes pass without any driving, so the
        // run stops with an error instead.
        if (!game::MatchUIManger::Inst()->isRunning()) {
            throw std::runtime_error(
                fmt::format("the drive ended in minute {}: {}", minute, commands.Execute("state")));
        }
        if (minute % kMinutesPerLine == 0 || minute == minutes)
            Report(fmt::format("after {} minutes' driving", minute));
    }
}

}  // namespace

void RunMemory(int sceneChanges, int minutes) {
    const app::TempDir data;
    PutPlayer(data, nlohmann::json::object());
    playtest::GameRun run({.game = {.dataDir = data.path()}, .size = {320, 180}});
    playtest::Commands commands(run);
    commands.Execute("autopilot on");
    run.RunFor(1);
    ChangeScenes(run, sceneChanges);
    Drive(run, commands, minutes);
}

}  // namespace bench
