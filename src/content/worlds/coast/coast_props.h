#pragma once

#include "content/worlds/kit/scenery.h"

namespace content {

Scenery Parasol(int seed);
Scenery BeachHut(int seed);
/// Floats with its waterline at the origin.
Scenery Sailboat(int seed);
Scenery Lighthouse();
/// Its door faces +x. The walls reach well below the origin, for sloping ground.
Scenery Villa(int seed);
Scenery BellTower();
/// A string of flags across the road.
Scenery Bunting();

/// The section's share of a suspension bridge that is as long as its group.
void AddSuspensionBridge(Section& section);

}  // namespace content
