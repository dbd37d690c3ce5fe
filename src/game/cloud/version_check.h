#pragma once

#include <functional>
#include <string>

namespace game {

/// Asks the server for the latest version, and calls back only if that is newer than this one.
void CheckVersion(std::function<void(const std::string& latest)> onNewer);

}  // namespace game
