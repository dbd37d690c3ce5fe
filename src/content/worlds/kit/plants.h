#pragma once

#include "content/worlds/kit/scenery.h"

// Each stands on its origin. The same seed gives the same plant.
namespace content {

Scenery Palm(int seed);
Scenery Cypress(int seed);
Scenery RoundTree(Color leaves, int seed);
Scenery Bush(Color leaves, int seed);
Scenery Saguaro(int seed);
/// A spray of blades, drawn from close by only.
Scenery Tuft(Color color, int seed);

}  // namespace content
