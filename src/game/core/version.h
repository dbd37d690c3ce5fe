#pragma once

namespace game {

/// The version of the application, such as "1.0.0".
const char* ApplicationVersion();

}  // namespace game
