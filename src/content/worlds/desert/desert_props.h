#pragma once

#include "content/worlds/kit/scenery.h"

// Buildings face -x, toward the road from its right.
namespace content {

/// Poles down the right of the road, with wires that meet those of the next section.
void AddTelegraphLine(Section& section);
/// A ranch fence down one side of the road (-1 or 1).
void AddFence(Section& section, float side);

Scenery FuelStation();
Scenery Motel();
Scenery Storefront(int seed);
Scenery WaterTower();
Scenery WindTurbine(int seed);
Scenery Balloon(int seed);

}  // namespace content
