/*
 * Keeps the triangles of a half skin and lets flat outlines be laid onto it or cut out of it. Each
 * triangle is flattened into the plane of a view as a `Facet`, clipped there against the outline,
 * and the pieces are carried back to the surface by weighting the triangle's corners. Clipping
 * rests on `LeftOf`, so the outlines that cut must be convex and anticlockwise, and `Project`
 * splits others up first. Holes change the shell itself, so what is projected later leaves them
 * open.
 */
#include "content/cars/body/shell.h"

#include <array>
#include <limits>

#include "content/modelling/outlines.h"

namespace content {
namespace {

using engine::Vertex;

// Compared with doubled areas and signed areas alike, to drop slivers that have no usable normal
// or weights.
constexpr float kNoArea = 1e-7f;

vec3 Toward(View view) {
    constexpr vec3 kDirections[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
    return kDirections[static_cast<int>(view)];
}

// Front keeps the winding of triangles that face the viewer. The other three views turn it round,
// which is why `Facet` has `reversed`.
vec2 Flatten(View view, vec3 point) {
    if (view == View::Side) return {point.z, point.y};
    return {point.x, view == View::Top ? point.z : point.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

template <class Convex>
Outline Within(Outline outline, const Convex& convex) {
    for (std::size_t i = 0; i < convex.size() && !outline.empty(); ++i) {
        outline = LeftOf(outline, convex[i], convex[(i + 1) % convex.size()]);
    }
    return outline;
}

bool IsConvex(const Outline& outline) {
    const auto at = [&](std::size_t index) { return outline[index % outline.size()]; };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The small tolerance lets corners on a straight line pass as convex.
        if (Cross(at(i + 1) - at(i), at(i + 2) - at(i + 1)) < -kNoArea) return false;
    }
    return true;
}

/// Joins a triangle to a piece with which it shares an edge, if the piece stays convex.
bool Absorb(Outline& piece, const Outline& triangle) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // Two anticlockwise pieces run along a shared edge in opposite directions. Exact
            // comparison works because the corners are copies of the same outline's points.
            if (triangle[corner] != piece[(i + 1) % piece.size()] || triangle[(corner + 1) % 3] != piece[i]) continue;
            Outline joined = piece;
            joined.insert(joined.begin() + i + 1, triangle[(corner + 2) % 3]);
            if (!IsConvex(joined)) return false;
            piece = std::move(joined);
            return true;
        }
    }
    return false;
}

/// Cuts an anticlockwise outline into few convex ones.
std::vector<Outline> ConvexPieces(const Outline& outline) {
    if (IsConvex(outline)) return {outline};
    const std::vector<std::uint32_t> corners = Triangulate(outline);
    std::vector<Outline> pieces;
    // Taken in reverse, each ear borders on one that came before it.
    for (std::size_t end = corners.size(); end > 0; end -= 3) {
        const Outline ear{outline[corners[end - 3]], outline[corners[end - 2]], outline[corners[end - 1]]};
        const auto absorbs = [&](Outline& piece) { return Absorb(piece, ear); };
        // `none_of` stops at the first piece that takes the ear, so it is joined to one piece at
        // most.
        if (std::none_of(pieces.begin(), pieces.end(), absorbs)) pieces.push_back(ear);
    }
    return pieces;
}

}  // namespace

/// A triangle as one view shows it, with its corners put in anticlockwise order.
struct Shell::Facet {
    std::array<const Vertex*, 3> corners;
    std::array<vec2, 3> flat;
    bool reversed = false;

    float doubledArea() const { return Cross(flat[1] - flat[0], flat[2] - flat[0]); }
    Rect bounds() const {
        return {glm::min(flat[0], glm::min(flat[1], flat[2])), glm::max(flat[0], glm::max(flat[1], flat[2]))};
    }

    // The shares of the three corners in a point, which add up to 1. A share is negative when the
    // point lies beyond the opposite edge. The area must not be zero.
    vec3 Weights(vec2 point) const {
        const vec2 a = flat[0] - point, b = flat[1] - point, c = flat[2] - point;
        return vec3(Cross(b, c), Cross(c, a), Cross(a, b)) / doubledArea();
    }

    Vertex Blend(vec3 weights) const {
        const auto mean = [&](auto field) {
            return corners[0]->*field * weights[0] + corners[1]->*field * weights[1] + corners[2]->*field * weights[2];
        };
        Vertex vertex = *corners[0];
        vertex.position = mean(&Vertex::position);
        vertex.normal = glm::normalize(mean(&Vertex::normal));
        vertex.color = mean(&Vertex::color);
        return vertex;
    }

    /// Appends an anticlockwise piece of this triangle to a mesh.
    void AddPiece(const Outline& piece, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const {
        if (SignedArea(piece) < kNoArea) return;
        std::vector<std::uint32_t> triangles = Triangulate(piece);
        // Reversing the whole list also reverses each triangle in it: 0 1 2, 0 2 3 becomes 3 2 0,
        // 2 1 0. That restores the winding the skin had.
        if (reversed) std::reverse(triangles.begin(), triangles.end());
        // The indices must come before the points are added, since they count from the present
        // size.
        for (const std::uint32_t index : triangles) indices.push_back(vertices.size() + index);
        for (const vec2& point : piece) vertices.push_back(Blend(Weights(point)));
    }
};

Outline LeftOf(const Outline& outline, vec2 from, vec2 to) {
    Outline kept;
    kept.reserve(outline.size() + 2);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const float sideA = Cross(to - from, a - from), sideB = Cross(to - from, b - from);
        if (sideA >= 0) kept.push_back(a);
        // Adds the crossing where an edge changes sides. With sides of 3 and -1 it lies 3/4 of the
        // way along. A point on the line counts as left and gives no second point here.
        if (sideA * sideB < 0) kept.push_back(glm::mix(a, b, sideA / (sideA - sideB)));
    }
    return kept;
}

Shell::Shell(const MeshBuilder& skin, float rearZ, float frontZ)
    : vertices_(skin.vertices()), indices_(skin.indices()), rearZ_(rearZ), frontZ_(frontZ) {
    // The halves must shade alike where they meet.
    for (Vertex& vertex : vertices_) {
        // Lays the normal into the plane of the mirror. The factor is not quite 0, so a normal
        // that points straight along x can still be normalized.
        if (vertex.position.x < 1e-4f) vertex.normal = glm::normalize(vertex.normal * vec3(1e-3f, 1, 1));
    }
}

// The facet points into `vertices_`, so it must not outlive a change to them.
Shell::Facet Shell::FacetAt(std::size_t firstIndex, View view) const {
    Facet facet;
    for (int corner = 0; corner < 3; ++corner) {
        facet.corners[corner] = &vertices_[indices_[firstIndex + corner]];
        facet.flat[corner] = Flatten(view, facet.corners[corner]->position);
    }
    facet.reversed = facet.doubledArea() < 0;
    if (facet.reversed) {
        std::swap(facet.corners[1], facet.corners[2]);
        std::swap(facet.flat[1], facet.flat[2]);
    }
    return facet;
}

template <class Visit>
void Shell::ForFacets(View view, const Rect& area, const Visit& visit) const {
    constexpr float kGrazingCosine = 0.08f;
    for (std::size_t i = 0; i < indices_.size(); i += 3) {
        const Facet facet = FacetAt(i, view);
        if (!Overlap(facet.bounds(), area) || facet.doubledArea() < kNoArea) continue;
        const vec3 a = facet.corners[0]->position, b = facet.corners[1]->position, c = facet.corners[2]->position;
        // Nothing here tests whether one triangle hides another, so these limits keep a figure off
        // surfaces farther along the car that face the same way.
        if (view == View::Front && std::max({a.z, b.z, c.z}) < frontZ_) continue;
        if (view == View::Rear && std::min({a.z, b.z, c.z}) > rearZ_) continue;
        const vec3 normal = glm::normalize(facet.reversed ? glm::cross(c - a, b - a) : glm::cross(b - a, c - a));
        // Leaves out triangles turned more than about 85 degrees from the view, on which a figure
        // would be drawn out long.
        if (glm::dot(normal, Toward(view)) > kGrazingCosine) visit(facet);
    }
}

// Finds the point of the skin nearest to the viewer at that place, or close by if the place
// misses. A miss of 0.01 costs 10, more than depth can make up on a car. Some triangle seen in
// that view must come within the reach of 0.3, as nothing else sets the result.
vec3 Shell::PointAt(View view, vec2 point) const {
    constexpr float kReach = 0.3f, kMissCost = 1000;
    vec3 best;
    float bestScore = std::numeric_limits<float>::lowest();
    ForFacets(view, {point - kReach, point + kReach}, [&](const Facet& facet) {
        // Dropping negative shares moves a point outside onto the triangle's border. What remains
        // adds up to at least 1, so the division below is sound.
        const vec3 weights = glm::max(facet.Weights(point), 0.0f);
        const vec3 found = facet.Blend(weights / (weights.x + weights.y + weights.z)).position;
        const float score = glm::dot(found, Toward(view)) - kMissCost * glm::distance(Flatten(view, found), point);
        if (score > bestScore) {
            best = found;
            bestScore = score;
        }
    });
    return best;
}

void Shell::Project(MeshBuilder& into, View view, const Outline& outline, float lift) const {
    if (outline.size() < 3) return;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const std::vector<Outline> pieces = ConvexPieces(Anticlockwise(outline));
    ForFacets(view, BoundsOf(outline), [&](const Facet& facet) {
        for (const Outline& piece : pieces) facet.AddPiece(Within(piece, facet.flat), vertices, indices);
    });
    for (Vertex& vertex : vertices) {
        const Surface& surface = into.surface();
        // Keeps the skin's blended normal, so a patch shades like the body under it, but takes
        // colour, gloss and glow from the surface in use.
        vertex = {
            vertex.position + vertex.normal * lift, vertex.normal, {}, surface.color, surface.gloss, surface.glow};
        // Lifting along the normal could carry a point across the middle, into the mirrored half.
        vertex.position.x = std::max(vertex.position.x, 0.0f);
    }
    into.Add(vertices, indices);
}

// Works on a copy of the vertices because the facets point into the old ones. Triangles whose
// middle lies at or inside `fromX` stay whole, so a hole in the flank does not go through to what
// lies deeper.
void Shell::CutSide(const Outline& hole, float fromX) {
    const Rect area = BoundsOf(hole);
    std::vector<Vertex> vertices = vertices_;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < indices_.size(); i += 3) {
        const Facet facet = FacetAt(i, View::Side);
        Outline rest(facet.flat.begin(), facet.flat.end());
        const bool reached = facet.Blend(vec3(1.0f / 3)).position.x > fromX && Overlap(facet.bounds(), area);
        if (!reached || SignedArea(Within(rest, hole)) < kNoArea) {
            indices.insert(indices.end(), indices_.begin() + i, indices_.begin() + i + 3);
            continue;
        }
        for (std::size_t edge = 0; edge < hole.size(); ++edge) {
            const vec2 from = hole[edge], to = hole[(edge + 1) % hole.size()];
            // An edge that passes the triangle by would only splinter it.
            const Rect reach = BoundsOf({from, to});
            if (!Overlap(reach, facet.bounds())) continue;
            // What lies outside this edge is kept, and the rest goes on to the next one. What is
            // left after the last edge lies in the hole and is dropped.
            facet.AddPiece(LeftOf(rest, to, from), vertices, indices);
            rest = LeftOf(rest, from, to);
        }
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

}  // namespace content
