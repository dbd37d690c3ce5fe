#pragma once

#include "content/worlds/landscape.h"

namespace content {

enum class Traffic { OneWay, TwoWay };
enum class Range { Near, Far };

/// Asphalt, markings and verges, from one verge's edge to the other.
engine::TextureRef RoadTexture(const RoadLook& look, Traffic traffic);

/// The section's stretch of road, with the shadows of its scenery and the light of its lamps worked in.
engine::MeshRef RoadMesh(const Section& section, const Landscape& landscape, Range range);

}  // namespace content
