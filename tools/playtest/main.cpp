/*
 * Parses the options, launches one game run and answers commands from standard input until the
 * input ends or the run is told to quit. Without a pace, frames run only as commands ask for them;
 * with one, Serve() also steps the game between commands. Log lines pass through a listener that
 * decides the exit code.
 */
#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/native/temp_dir.h"
#include "playtest/commands.h"
#include "playtest/line_reader.h"

namespace playtest {
namespace {

constexpr double kIdleSeconds = 60;

engine::ivec2 ParseSize(const std::string& text) {
    engine::ivec2 size;
    char extra = 0;
    // Exactly two conversions must succeed. "1280x720p" fills `extra` and yields 3; "12800x720"
    // stops after 1280, as the next character is not an x, and yields 1.
    const bool wellFormed = std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &extra) == 2;
    if (!wellFormed || size.x < 1 || size.y < 1) throw CLI::ValidationError("--size", "must be like 1280x720");
    return size;
}

/// Obeys standard input until it ends or says to quit.
void Serve(GameRun& run) {
    Commands commands(run);
    LineReader input(STDIN_FILENO);
    const bool paced = run.options().pace > 0;
    while (!run.quitRequested() && !input.ended()) {
        const auto line = input.Next(paced ? run.secondsToNextFrame() : kIdleSeconds);
        if (line && line->find_first_not_of(" \t\r") != line->npos) {
            fmt::print("{}\n", commands.Answer(*line));
            // Standard output is buffered when it is a pipe, and a script waiting for the answer
            // would hang without this.
            std::fflush(stdout);
        }
        // The second test keeps game time moving when commands arrive without a gap. If Next()
        // returns slightly early, Step() sleeps out the rest.
        if (paced && (!line || run.secondsToNextFrame() <= 0)) run.Step();
    }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) try {
    using namespace playtest;
    CLI::App program(
        "Plays Passlane by commands: one a line on standard input, each answered on standard output with\n"
        "\"ok [result]\" or \"error why\". Exits with 3 if one of the game's callbacks threw.");
    program.footer("Commands (each name in a PATH such as W_Over/CoinButton is searched for below the one before):\n" +
                   Commands::Help());
    RunOptions options;
    options.game.AddTo(program, "a temporary one");
    program.add_option("--seed", options.seed, "Seed of the game's random numbers")->capture_default_str();
    program
        .add_option_function<std::string>(
            "--size", [&](auto& text) { options.size = ParseSize(text); }, "Screen size in pixels (default: 1280x720)")
        ->type_name("WxH");
    program.add_option("--pace", options.pace, "Run game time at N times the wall clock, also between commands")
        ->check(CLI::Range(0.01, 1000.0));
    program.add_option("--frame-rate", options.frameRate, "Frames to a second of game time")
        ->check(CLI::Range(10, 1000))
        ->capture_default_str();
    program.add_flag("--window", options.window, "Draw every frame in a window");
    CLI11_PARSE(program, argc, argv);

    // Declared before the run so that the directory outlives the game that writes into it.
    std::optional<app::TempDir> scratch;
    if (options.game.dataDir.empty()) options.game.dataDir = scratch.emplace().path();

    bool threw = false;
    const engine::LogListener console([&threw](engine::LogLevel level, std::string_view line) {
        threw |= level == engine::LogLevel::Exception;
        engine::PrintLogLine(level, line);
    });
    {
        // The block destroys the run before `threw` is read, so an exception logged while the game
        // quits still gives exit code 3.
        GameRun run(options);
        Serve(run);
    }
    return threw ? 3 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
