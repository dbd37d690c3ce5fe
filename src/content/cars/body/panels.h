#pragma once

#include "content/cars/body/body_shape.h"
#include "content/cars/body/shell.h"

// The bare skins of a vehicle's right half.
namespace content {

/// The value at `x` of a smooth curve through points with rising x. It never overshoots them.
float CurveAt(const Outline& points, float x);

/// The height of the top of the wings and doors.
float BeltAt(const BodyShape& shape, float z);

Shell LoftBody(const BodyShape& shape, const Surface& paint, Detail detail);
/// With windscreen and rear window, but without side windows.
Shell LoftCabin(const BodyShape& shape, const Surface& paint, Detail detail);
/// The side windows as one outline, `margin` larger all round.
Outline SideWindows(const BodyShape& shape, Detail detail, float margin);

}  // namespace content
