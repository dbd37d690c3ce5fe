#pragma once

#include "engine/core/object.h"

namespace content {

/// Puts every screen effect on a race camera's object, switched off.
void AddRaceEffects(engine::Object& camera);

}  // namespace content
