/*
 * Launches the game once per language, in a process of its own, and walks through the menu by
 * tapping its buttons. Tour times the first frame and the loading, then for each stop prints the
 * worst frame while the panel opens and the median once it stands. TimeFrames does the timing for
 * both by borrowing the run's beforeFrame hook.
 */
#include "bench/menu_bench.h"

#include <algorithm>
#include <vector>

#include "bench/drawing.h"
#include "engine/render/renderer.h"
#include "playtest/commands.h"

namespace bench {
namespace {

constexpr double kSplashSeconds = 0.7;
constexpr double kOpeningSeconds = 0.7;
constexpr double kStandingSeconds = 0.5;

// A null panel marks a tap that is needed to get to the next stop but prints no row.
struct Visit {
    const char* panel;
    const char* tap;
};

// The order matters, since each tap is made in whatever state the earlier ones left the menu.
constexpr Visit kTour[] = {
    {"garage", "W_Start/ScreenImage"},
    {"another car", "W_Main/leftButton"},
    {"leaderboard", "ScoreButton"},
    {"free coins", "FreeCoinButton"},
    {"settings", "OptionsButton"},
    {"controls", "controlButton"},
    {"more games", "MoreGameButton"},
    {"modes", "W_DownUI/CareerButton"},
    {"roads", "EndLessButton"},
    {"scenes", "OneWayButton"},
    {"scene for sale", "Scene03Button"},
    {nullptr, "W_ImageTip/CloseButton"},
    {nullptr, "W_ChooseScene/CloseButton"},
    {"career map", "W_GameMode/CareerButton"},
};

/// The lengths in milliseconds of the frames that `play` runs, each simulated and drawn, shortest first.
std::vector<double> TimeFrames(playtest::GameRun& run, const std::function<void()>& play) {
    std::vector<double> frames;
    auto start = Clock::now();
    // The hook runs between steps, so an entry spans the step before it and the drawing of its
    // result. The first entry holds instead what `play` did before its first step, such as the
    // tap.
    run.beforeFrame = [&] {
        DrawToTheEnd(run);
        frames.push_back(MillisecondsSince(start));
        start = Clock::now();
    };
    play();
    // The hook refers to locals of this function, so it must be gone before they are.
    run.beforeFrame = nullptr;
    std::sort(frames.begin(), frames.end());
    return frames;
}

void Tour(const std::string& language) {
    const app::TempDir dataDir;
    PutPlayer(dataDir, {{"LANGUAGE", language}});

    const auto launch = Clock::now();
    playtest::GameRun run({.game = {.dataDir = dataDir.path()}});
    DrawToTheEnd(run);
    const double firstFrame = MillisecondsSince(launch);
    run.Step();
    DrawToTheEnd(run);
    fmt::print("\n{}: first frame after {:.0f} ms, which stays for {:.0f} ms while the menu loads\n", language,
               firstFrame, MillisecondsSince(launch) - firstFrame);
    fmt::print("{:<16}{:>18}{:>19}{:>11}{:>7}\n", "", "worst opening, ms", "median frame, ms", "triangles", "draws");

    playtest::Commands commands(run);
    const auto measure = [&](const char* panel, const std::function<void()>& open) {
        const auto opening = TimeFrames(run, open);
        const auto standing = TimeFrames(run, [&] { run.RunFor(kStandingSeconds); });
        if (!panel) return;
        // These figures come from the last frame drawn, when the panel is standing.
        const engine::FrameStatistics& drawn = engine::frameStatistics();
        // The times are sorted, so back() is the longest; of 30 standing frames, the one at index
        // 15 is printed as the median.
        fmt::print("{:<16}{:>18.1f}{:>19.1f}{:>11}{:>7}\n", panel, opening.back(), standing[standing.size() / 2],
                   drawn.triangles, drawn.drawCalls);
    };
    measure("splash", [&] { run.RunFor(kSplashSeconds); });
    for (const Visit& visit : kTour) {
        measure(visit.panel, [&] {
            commands.Execute(std::string("tap ") + visit.tap);
            run.RunFor(kOpeningSeconds);
        });
    }
}

}  // namespace

void RunMenu(const std::vector<std::string>& languages) {
    const engine::LogListener listener(PrintExceptions);
    for (const std::string& language : languages) InOwnProcess([&] { Tour(language); });
}

}  // namespace bench
