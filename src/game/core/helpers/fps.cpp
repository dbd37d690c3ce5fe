/*
 * Requests a fixed target frame rate and displays a rate averaged over an interval instead of one
 * taken from a single frame.
 */
#include "game/core/helpers/fps.h"

#include <fmt/core.h>

#include "engine/host/host.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 30;

}  // namespace

void Fps::OnCreate() {
    if (!mfps) mfps = this;
    host().SetTargetFrameRate(kFramesPerSecond);
}

void Fps::OnStart() {
    frames = 0;
    lastInterval = host().realTime();
}

void Fps::OnFrame() {
    ++frames;
    const double now = host().realTime();
    if (lastInterval + updateInterval < now) {
        // Dividing by the time that really passed, not by updateInterval, keeps the figure right
        // when a frame overshoots: 16 frames in 0.53 s give 30.19.
        fps = static_cast<float>(frames / (now - lastInterval));
        lastInterval = now;
        frames = 0;
    }
    text->setText(fmt::format("FPS:{:.2f}", fps));
}

}  // namespace game
