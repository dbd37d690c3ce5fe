#pragma once

#include "engine/render/texture.h"

namespace content {

/// A shattered windscreen. Red is how white the glass has gone; green and blue, about one half, say how far each shard
/// shifts what is seen through it.
engine::TextureRef CrackedGlass();

}  // namespace content
