/*
 * Launches the game in the test's process and sends it commands through the same interface as a
 * separate `playtest` process. Each launch replaces both the run and the command reader bound to
 * it, while the data folder lives as long as the test.
 */
#include "support/game_test.h"

namespace support {

GameTest::GameTest()
    : logListener([this](engine::LogLevel level, std::string_view line) {
          (level == engine::LogLevel::Exception ? exceptions : log).emplace_back(line);
      }) {
    options.game.dataDir = dataDir.path();
}

GameTest::~GameTest() {
    run.reset();
    EXPECT_THAT(exceptions, testing::IsEmpty());
}

void GameTest::Launch(const json& store, const json& settings) {
    // Whatever the old game writes on its way out must land before the new store, not over it.
    run.reset();
    if (!store.is_null()) dataDir.Put("store.json", store.dump());
    options.game.settingsFile = settings.is_null() ? "" : dataDir.Put("settings.json", settings.dump());
    commands_.emplace(run.emplace(options));
}

void GameTest::LaunchToMenu(const json& store, const json& settings) {
    constexpr double kTransitionSeconds = 0.7;
    Launch(store, settings);
    // The splash is tapped only if it shows; the wait follows either way.
    if (Sees("W_Start")) Tap("W_Start/ScreenImage");
    Wait(kTransitionSeconds);
}

std::string GameTest::Try(const std::string& command) {
    return commands_.value().Answer(command);
}

bool GameTest::Logged(std::string_view piece) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(piece) != line.npos; });
}

}  // namespace support
