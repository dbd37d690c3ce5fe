/*
 * Drives one race for each combination of scene, camera and mirrors, and prints a row of times,
 * drawing work and memory for it. RunFrames gives every row a process of its own, where PrintRace
 * saves a player with the wanted view and a Race loads the scene, waits out the countdown and
 * plays the start, a long cruise, the nitro and a crash. Load and Play write to one shared
 * Figures, while the Await calls between them move the game on without recording.
 */
#include "bench/frame_bench.h"

#include <ctime>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/native/temp_dir.h"
#include "bench/drawing.h"
#include "bench/percentile.h"
#include "engine/render/renderer.h"
#include "game/core/config/get_config.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "playtest/commands.h"
#include "rig/process.h"

namespace bench {
namespace {

constexpr const char* kCameraNames[] = {"cockpit", "chase", "high"};
constexpr int kCarId = 6;
constexpr int kLevelWithNitro = 15;
/// Enough for the menu to make all its pictures.
constexpr int kMenuFrames = 20;
constexpr double kEventSeconds = 1;
constexpr double kPatienceSeconds = 120;
/// While nothing new happens, only one frame in so many is drawn.
constexpr int kCruisingStride = 30;

// frameMs and processorMs gain an entry for each drawn frame, simulationMs one for each simulated
// frame, so after a cruise the vectors differ in length.
struct Figures {
    double loadMs = 0;
    std::vector<double> frameMs, processorMs, simulationMs;
    int triangles = 0;
    int drawCalls = 0;
};

/// Spent by all threads together, which says more than the clock when other programs share the machine.
double ProcessorMs() {
    return 1000.0 * std::clock() / CLOCKS_PER_SEC;
}

/// An endless race on the two-way road, driven by the autopilot.
class Race {
public:
    explicit Race(const std::string& dataDir) : run_({.game = {.dataDir = dataDir}}) {
        // run_ and commands_ are both constructed by now, so the hook saved here is whatever they
        // left in place. It runs first, and the frame's clock starts after it.
        run_.beforeFrame = [this, drive = run_.beforeFrame] {
            drive();
            frameStart_ = Clock::now();
        };
    }

    Figures Measure(int scene, int cruisingSeconds) {
        Load(scene);
        commands_.Execute("autopilot on");
        Await("the countdown's end", [] { return game::MatchUIManger::Inst()->isRunning(); });
        Play(kEventSeconds, 1);
        Play(cruisingSeconds, kCruisingStride);

        game::CarManager::Inst()->nitro.SetCameraEft(true);
        Play(kEventSeconds, 1);
        commands_.Execute("autopilot crash");
        Await("a crash", [] { return game::MatchUIManger::Inst()->isGameOver; });
        Play(kEventSeconds, 1);
        return figures_;
    }

private:
    void Load(int scene) {
        // Twenty rounds of 0.05 seconds give the menu one second of game time before the race is
        // asked for.
        for (int frame = 0; frame < kMenuFrames; ++frame) {
            run_.RunFor(0.05);
            DrawToTheEnd(run_);
        }
        game::LoadingManager& context = *game::LoadingManager::Inst();
        context.setCarConfig(game::GetConfig::Inst().carsConfig().GetIDCfg(kCarId));
        context.gameMode = game::GAMEMODE::ENDLESS;
        context.isNixing = true;
        context.LeaveFor(game::LoadingManager::RaceSceneName(scene));

        // The load time covers the one step after LeaveFor and the first drawing, up to the point
        // where glFinish returns.
        const auto start = Clock::now();
        run_.Step();
        DrawToTheEnd(run_);
        figures_.loadMs = MillisecondsSince(start);
    }

    /// Draws now and then meanwhile, as a player's game would have, but takes no figures.
    void Await(const char* what, const std::function<bool()>& condition) {
        // Counts the half seconds handed to RunUntil, not time on the clock. The throw comes when
        // waited reaches 120.5, after the 242nd try without success.
        for (double waited = 0; !run_.RunUntil(condition, 0.5); waited += 0.5) {
            if (waited > kPatienceSeconds) throw std::runtime_error(fmt::format("waited in vain for {}", what));
            DrawToTheEnd(run_);
        }
    }

    void Play(double seconds, int stride) {
        for (int frame = 0; frame < seconds * run_.options().frameRate; ++frame) {
            // Taken before the step, so the processor time includes the hook's work, which frameMs
            // and simulationMs leave out.
            const double processorStart = ProcessorMs();
            run_.Step();
            figures_.simulationMs.push_back(MillisecondsSince(frameStart_));
            // With a stride of 30, frames 0, 30 and 60 are drawn and timed as a whole, while the
            // 29 between each pair add to simulationMs alone.
            if (frame % stride != 0) continue;

            DrawToTheEnd(run_);
            figures_.frameMs.push_back(MillisecondsSince(frameStart_));
            figures_.processorMs.push_back(ProcessorMs() - processorStart);
            figures_.triangles = std::max(figures_.triangles, engine::frameStatistics().triangles);
            figures_.drawCalls = std::max(figures_.drawCalls, engine::frameStatistics().drawCalls);
        }
    }

    playtest::GameRun run_;
    playtest::Commands commands_{run_};
    Clock::time_point frameStart_;  // After the autopilot has had its turn, which is no part of the game.
    Figures figures_;
};

void PrintRace(int scene, int camera, bool mirrors, int seconds) {
    using game::UserInfo;
    const app::TempDir dataDir;
    PutPlayer(dataDir, {{"LV", kLevelWithNitro}, {UserInfo::CAMERATYPE, camera}, {UserInfo::MIRROR, mirrors ? 1 : 0}});
    // The Race ends with this statement, so the row is printed after the game is gone. VmHWM still
    // holds the peak, whereas RssFile tells what is resident at the moment of printing. dataDir is
    // declared earlier and so outlives the game that uses it.
    const Figures race = Race(dataDir.path()).Measure(scene, seconds);

    fmt::print("{:<7}{:<9}{:<7}{:>8.1f}{:>7.1f}{:>11}{:>7}{:>12.3f}{:>6.0f}{:>10.0f}{:>10.0f}{:>12.0f}{:>11.0f}\n",
               scene, kCameraNames[camera], mirrors ? "on" : "off", Percentile(race.frameMs, 0.5),
               Percentile(race.frameMs, 1), race.triangles, race.drawCalls, Percentile(race.simulationMs, 0.5),
               race.loadMs, rig::Mebibytes(getpid(), "VmHWM"), rig::Mebibytes(getpid(), "RssFile"),
               Percentile(race.processorMs, 0.5), Percentile(race.processorMs, 1));
}

}  // namespace

void RunFrames(const FrameOptions& options) {
    const engine::LogListener listener(PrintExceptions);
    fmt::print(
        "Times are in milliseconds, and cpu adds up all threads. Triangles and draws are the most in any frame.\n"
        "Code is the part of the peak memory that programs and libraries take, mostly the graphics driver.\n"
        "scene  camera   mirrors  median  worst  triangles  draws  simulation  load  peak MiB  code MiB  cpu median  "
        "cpu worst\n");
    for (int scene : options.scenes) {
        for (int camera : options.cameras) {
            for (bool mirrors : {false, true})
                InOwnProcess([&] { PrintRace(scene, camera, mirrors, options.seconds); });
        }
    }
}

}  // namespace bench
