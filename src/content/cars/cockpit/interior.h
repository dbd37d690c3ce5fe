#pragma once

#include "content/cars/designs/car_design.h"
#include "engine/core/object.h"

namespace content {

/// The view from the driver's seat, with its CarBodyManager. It comes upright, about kCockpitEye, once the driving
/// model has turned and moved its root.
void BuildCockpit(engine::Object& root, const CarDesign& design);

}  // namespace content
