#pragma once

#include "engine/render/environment.h"

namespace content {

inline constexpr engine::Color kTurntableColor = engine::Rgb(0x222d4a);

/// The light in which cars are shown and photographed.
engine::Atmosphere StudioLight();
/// Reflects the lamps of that studio. It takes no texture.
engine::MaterialRef StudioMaterial();

/// Adds the hall, its light and the orbit camera to the scene being built. Cars stand at the origin.
void BuildShowroom();

}  // namespace content
