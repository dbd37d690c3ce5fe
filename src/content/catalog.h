#pragma once

#include <string>

namespace content {

struct LaunchOptions {
    /// JSON that overrides settings, and the name that errors call it by. Empty for none.
    std::string settingsJson;
    std::string settingsName;
    /// Replaces the setting "server" unless it is empty.
    std::string server;
    std::string scene = "UI";
};

/// Tells the running engine of every scene, template and asset of the game. None is built yet.
void DefineEverything();

/// Sets the running engine up to begin the game with its next frame. Throws, naming the file and the field, when the
/// settings or a table cannot be used.
void Launch(const LaunchOptions& options);

}  // namespace content
