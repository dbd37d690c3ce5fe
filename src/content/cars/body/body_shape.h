#pragma once

#include <optional>

#include "content/modelling/mesh_builder.h"

namespace content {

/// How finely a vehicle is modelled, in rising order.
enum class Detail { Distant, Traffic, Race, Showroom };

/// The nose or the tail of a body.
struct BodyEnd {
    float z = 0;
    float corner = 0.25f;  ///< The radius of its corners, seen from above.
    float sweep = 0.15f;   ///< How far the sides lie behind the middle.
    float prow = 0.5f;     ///< The height at which it reaches farthest.
    float lean = 0.2f;     ///< How far it falls back for each unit above the prow,
    float tuck = 0.2f;     ///< and for each unit below.
    float lift = 0.04f;    ///< How far the floor rises toward it.
};

/// The glasshouse. Its four stations are places along z, on the centre line.
struct CabinShape {
    float back, roofBack, roofFront, cowl;
    float height;
    float roofDrop = 0.05f;  ///< How much lower than its peak the roof ends.
    float baseWidth = 1.62f;
    float roofWidth = 1.2f;
    float tailWidth = 0.95f;  ///< Its width at the back, as a part of the width in front.
    /// Where the side windows end at the bottom and at the top, and the posts that part them.
    vec2 windowEnd;
    std::vector<float> posts;
    bool rearWindow = true;
    /// In the body's paint unless given.
    std::optional<Surface> roof, pillars;
};

struct BodyShape {
    float width = 1.9f;
    float floor = 0.17f;
    BodyEnd tail, nose;
    /// The height of the centre line, as (z, y) points from tail to nose.
    Outline spine;
    /// How far the wings stand above the centre line, in the same way.
    Outline wings{{0, -0.05f}};
    float shoulder = 0.13f;  ///< How far in from the flank the top of a wing lies.
    float hollow = 0.03f;    ///< How far the doors are drawn in below the shoulder.
    float waist = 0;         ///< How much narrower each side is between the axles.
    float flare = 0.03f;     ///< How far the wheel arches swell.
    float rearAxle = -1.35f, frontAxle = 1.35f;
    float wheelRadius = 0.34f;
    std::optional<CabinShape> cabin;
};

}  // namespace content
