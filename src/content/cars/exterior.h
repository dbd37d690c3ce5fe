#pragma once

#include "content/cars/designs/car_design.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace content {

/// The car as it is seen on the road, with its nitro flames and front wheels "luntai_L" and "luntai_R" that can turn.
void BuildRaceExterior(engine::Object& car, const CarDesign& design);

/// The car at its finest, with its reflection in the turntable and its MainCar.
void BuildShowroomCar(engine::Object& car, const CarDesign& design);

/// A picture of the car on a clear background, taken when it is first shown.
engine::TextureRef PhotographCar(const CarDesign& design);

}  // namespace content
