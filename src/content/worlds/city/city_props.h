#pragma once

#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/signs.h"

namespace content {

/// Lamps down both sides, each with its pool of light.
void AddStreetLamps(Section& section, Color light);
void AddKerbs(Section& section);
/// A concrete wall with a line of light along it, down one side of the road (-1 or 1).
void AddLitBarrier(Section& section, float side, Color light);

/// A glowing sign about its origin.
Scenery NeonSign(Sign sign, float width, Color glow);
/// A string of paper lanterns across the road.
Scenery Lanterns(Color color);
/// A road that crosses above ours.
Scenery Overpass(Color light);
/// A bow of light over the road.
Scenery LightArch(Color color);
Scenery FerrisWheel();

}  // namespace content
