#pragma once

#include "content/cars/body/body_shape.h"
#include "content/cars/body/surfaces.h"

namespace content {

inline constexpr float kTyreWidth = 0.27f;

struct WheelStyle {
    Surface metal = kAlloy;
    Surface lip = kAlloy;
    Surface caliper = kGunmetal;
    float rim = 0.72f;  ///< As a part of the tyre's radius.
    int spokes = 5;
    vec2 spokeWidth{0.2f, 0.16f};  ///< At the hub and at the rim, as parts of the rim's radius.
    float forkDegrees = 0;         ///< Above 0, each spoke is a pair that ends this far apart.
    float twistDegrees = 0;
    float dish = 0.02f;  ///< How deep the hub lies.
};

/// A right-hand wheel about the x axis, centred on the origin.
void AddWheel(MeshBuilder& mesh, const WheelStyle& style, float radius, Detail detail);

}  // namespace content
