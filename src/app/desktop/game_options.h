#pragma once

#include <string>

namespace CLI {
class App;
}

namespace app {

/// The options of every program that runs the game.
struct GameOptions {
    std::string dataDir;
    std::string settingsFile;
    std::string server;
    std::string scene = "UI";

    void AddTo(CLI::App& program, const std::string& defaultDataDir);
};

/// Where the user's own saved game is kept.
std::string UserDataDir();

}  // namespace app
