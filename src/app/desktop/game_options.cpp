/*
 * Binds the command line's options to the fields of GameOptions, so that parsing writes into them
 * directly, and derives the default folder of the saved game from the environment.
 */
#include "app/desktop/game_options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

namespace app {

void GameOptions::AddTo(CLI::App& program, const std::string& defaultDataDir) {
    program.add_option("--data-dir", dataDir, "Folder of the saved game (default: " + defaultDataDir + ")")
        ->type_name("DIR");
    program.add_option("--settings", settingsFile, "JSON file that overrides any of the build's settings")
        ->type_name("FILE");
    program.add_option("--server", server, "ws:// or wss:// address of a shared server (default: one on this machine)")
        ->type_name("URL");
    program.add_option("--scene", scene, "Scene to start in, such as Login (default: the menu)")->type_name("NAME");
}

std::string UserDataDir() {
    // An XDG_DATA_HOME that is set but empty counts as unset. Without HOME too, the folder lies
    // under the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/passlane";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/passlane";
}

}  // namespace app
