#pragma once

#include <string_view>

#include "content/modelling/mesh_builder.h"

// Flat figures to extrude, loft or paint. Closed ones run anticlockwise.
namespace content {

/// The point of the unit circle that far anticlockwise from +x.
vec2 Direction(float degrees);

/// `steps` + 1 points, both ends included.
Outline Arc(vec2 centre, vec2 radii, float fromDegrees, float toDegrees, int steps);
Outline Ellipse(vec2 centre, vec2 radii, int sides);
/// With one step to a corner, the corners are cut off straight.
Outline RoundedRect(vec2 centre, vec2 size, float radius, int stepsPerCorner = 3);
/// A closed outline with each corner replaced by a curve that begins up to `radius` before it.
Outline Rounded(const Outline& outline, float radius, int stepsPerCorner = 3);

/// Positive when `b` points to the left of `a`.
inline float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Rect BoundsOf(const Outline& outline);
Outline Anticlockwise(Outline outline);
/// The outline of a band of that width along an open line.
Outline Band(const Outline& line, float width);
/// Positive for an outline that runs anticlockwise.
float SignedArea(const Outline& outline);
/// Three indices for each triangle, running the same way round as the outline, which must not cross itself.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

/// The outline standing upright at `z`.
Path AtDepth(const Outline& outline, float z);

/// The pen strokes of a line of digits, capitals and ".-/!+", centred on the origin and one unit tall.
std::vector<Outline> TextStrokes(std::string_view text);

}  // namespace content
