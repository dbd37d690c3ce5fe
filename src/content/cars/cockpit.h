#pragma once

#include "engine/render/material.h"

namespace content {

/// Every cockpit is composed for a camera at this place in the car. Its rig should stand there too, so that the
/// swaying turns the driver's head, with the camera on it looking down by the pitch.
inline constexpr engine::vec3 kCockpitEye{-0.3f, 1.32f, 0};
inline constexpr float kCockpitPitchDegrees = 7;
inline constexpr float kCockpitFieldOfView = 56;

/// What the cockpits' mirror glasses are drawn with, and what their cameras draw into.
struct Mirror {
    engine::MaterialRef material;
    engine::TextureRef texture;
};

Mirror LeftMirror();
Mirror BackMirror();

}  // namespace content
