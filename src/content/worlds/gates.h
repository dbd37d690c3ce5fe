#pragma once

#include "content/worlds/kit/scenery.h"

namespace content {

/// The gantry and the chequered line that a race sets off beneath.
Scenery StartLine();

}  // namespace content
