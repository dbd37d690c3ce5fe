#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace content {

/// Defines, for each of the player's cars, "MyCars/<model>", "Photon_MyCars/Photon_<model>" and "Neishi/<handle>",
/// and the atlas "SpriteAtlas/CarAtlas".
void DefineCars();

}  // namespace content
