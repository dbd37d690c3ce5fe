#pragma once

#include <cstdint>

namespace engine {

/// Game time, which the engine advances once per frame.
struct Clock {
    static constexpr float kMaxFrameSeconds = 0.1f;

    float scale = 1;
    float frameSeconds = 0;
    double seconds = 0;
    std::uint64_t frame = 0;
};

/// The length of the current frame in seconds of game time.
float deltaTime();
/// Seconds of game time since launch.
double gameTime();
float timeScale();

}  // namespace engine
