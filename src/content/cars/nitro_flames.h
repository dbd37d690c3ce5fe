#pragma once

#include <vector>

#include "engine/core/object.h"

namespace content {

/// Gives the car a hidden flame at each of the right half's exhausts, and at its twin on the left.
void AddNitroFlames(engine::Object& car, const std::vector<engine::vec3>& exhausts);

}  // namespace content
