#pragma once

#include <chrono>

#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "app/native/temp_dir.h"
#include "engine/core/log.h"
#include "playtest/game_run.h"

// What the benchmarks that draw the game share.
namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline void DrawToTheEnd(playtest::GameRun& run) {
    run.Draw();
    glFinish();
}

/// Saves a player who is past the first start, with `changes` laid over the store.
inline void PutPlayer(const app::TempDir& dataDir, const nlohmann::json& changes) {
    nlohmann::json player{{"chushihua", 1}, {"LANGUAGE", "ENGLISH"}, {"NAME", "Bench"}, {"ISBUYCAR0", 1}};
    player.update(changes);
    dataDir.Put("store.json", player.dump());
}

inline void PrintExceptions(engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Exception) engine::PrintLogLine(level, line);
}

/// Gives each run a peak of memory, and a graphics driver, that no earlier one has touched.
inline void InOwnProcess(const std::function<void()>& work) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        work();
        std::exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("a run failed");
}

}  // namespace bench
