#pragma once

#include "engine/core/object.h"

namespace content {

/// Adds the player's car to the scene, with its camera rigs, its engine sound and its sparks. The driving
/// model gives it its looks.
engine::Object& AddPlayerCar();

}  // namespace content
