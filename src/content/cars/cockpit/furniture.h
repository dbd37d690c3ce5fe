#pragma once

#include "content/cars/cockpit/cockpit_style.h"

// The solid parts of a cockpit, placed from the driver's eye. Only what that eye can see is modelled.
namespace content {

inline constexpr vec3 kSteeringWheelCentre{0, -0.278f, 0.52f};
inline constexpr float kSteeringWheelTiltDegrees = 12;

/// The dashboard with all that stands on it, and the doors, pillars and roof.
void AddFurniture(MeshBuilder& mesh, const CockpitStyle& style);
void AddBonnet(MeshBuilder& mesh, const CockpitStyle& style, const Surface& paint);
/// About the origin, facing -z.
void AddSteeringWheel(MeshBuilder& mesh, const CockpitStyle& style);

}  // namespace content
