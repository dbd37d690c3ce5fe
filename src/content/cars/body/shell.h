#pragma once

#include "content/modelling/mesh_builder.h"

namespace content {

/// Where a figure is projected from. Its coordinates are (x, y) from the front and the rear, (z, y) from the side,
/// and (x, z) from the top.
enum class View { Front, Rear, Side, Top };

/// What is left of an outline on the left of the line from `from` to `to`.
Outline LeftOf(const Outline& outline, vec2 from, vec2 to);

/// A curved skin over the right half of a vehicle, onto which flat figures are projected.
class Shell {
public:
    Shell() = default;
    /// Front views reach what lies ahead of `frontZ`, rear views what lies behind `rearZ`.
    Shell(const MeshBuilder& skin, float rearZ, float frontZ);

    /// The outermost point that the view shows there, or failing that the nearest one that it shows.
    vec3 PointAt(View view, vec2 point) const;

    /// Adds the part of the skin that `outline` covers, `lift` above it, in the builder's current surface.
    void Project(MeshBuilder& into, View view, const Outline& outline, float lift) const;

    /// Cuts a convex, anticlockwise hole, seen from the side, out of all that lies beyond `fromX`.
    void CutSide(const Outline& hole, float fromX);

    void AddTo(MeshBuilder& builder) const { builder.Add(vertices_, indices_); }

private:
    struct Facet;

    /// Calls `visit` for each triangle that faces the view and may reach into `area`.
    template <class Visit>
    void ForFacets(View view, const Rect& area, const Visit& visit) const;
    Facet FacetAt(std::size_t firstIndex, View view) const;

    std::vector<engine::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    float rearZ_ = 0, frontZ_ = 0;
};

}  // namespace content
