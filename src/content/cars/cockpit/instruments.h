#pragma once

#include "content/cars/designs/car_design.h"

namespace game {
class CarBodyManager;
}
namespace engine {
class Object;
}

// Places in a cockpit are measured from the driver's eye.
namespace content {

/// The middle of the speedometer; the rev counter is its mirror image.
inline constexpr vec3 kDialCentre{0.1f, -0.274f, 0.76f};
inline constexpr float kDialRadius = 0.074f;
/// The middle of the screen, and of the row of small gauges that stands in its place.
inline constexpr vec3 kConsoleCentre{0.385f, -0.278f, 0.77f};
inline constexpr vec2 kScreenSize{0.24f, 0.12f};
inline constexpr float kGaugeRadius = 0.03f, kGaugePitch = 0.078f;

/// Adds the faces, needles and figures of the instruments, but not what houses them, and fills in `parts`.
void BuildInstruments(engine::Object& cabin, const CarDesign& design, game::CarBodyManager& parts);

}  // namespace content
