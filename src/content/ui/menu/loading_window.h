#pragma once

#include "engine/core/object.h"

namespace content {

/// What covers the screen while a scene loads.
engine::Object& AddLoadingWindow(engine::Object& canvas);

}  // namespace content
