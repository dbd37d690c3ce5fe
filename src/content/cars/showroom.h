#pragma once

namespace content {

/// Adds the hall, its light and the orbit camera to the scene being built. Cars stand at the origin.
void BuildShowroom();

}  // namespace content
