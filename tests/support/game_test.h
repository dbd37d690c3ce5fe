#pragma once

#include "playtest/commands.h"
#include "support/player.h"

namespace support {

/// The real game inside the test's own process, so that a test can both play it and reach into its components. The
/// test fails if it leaves anything in `exceptions`.
class GameTest : public testing::Test, public Hands {
public:
    std::string Try(const std::string& command) override;

protected:
    GameTest();
    ~GameTest() override;

    /// Launches the game with `options` and runs its first frame; a game that is running is quit first. A `store` of
    /// null leaves the data folder as it is. `settings` override those of the build.
    void Launch(const json& store = ReturningPlayer(), const json& settings = nullptr);
    /// The same, and then gets past the splash.
    void LaunchToMenu(const json& store = ReturningPlayer(), const json& settings = nullptr);

    void Wait(double seconds) { run->RunFor(seconds); }
    bool Logged(std::string_view piece) const;

    app::TempDir dataDir;
    playtest::RunOptions options;
    std::vector<std::string> log;
    std::vector<std::string> exceptions;
    engine::LogListener logListener;
    std::optional<playtest::GameRun> run;

private:
    std::optional<playtest::Commands> commands_;
};

}  // namespace support
