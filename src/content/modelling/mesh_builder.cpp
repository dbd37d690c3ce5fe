/*
 * Collects vertices and triangles for a mesh from simple shapes. Nearly all solids are reduced to
 * rings or outlines handed to Loft, which joins neighbouring sections with faces and decides where
 * normals are shared; flat faces go through Quad or Polygon. Whatever the shape, vertices pass
 * through AddVertex and triangles through AddTriangle, which apply the current transform and
 * winding. The transform and the surface are state that later shapes inherit, and Build copies the
 * result into a mesh.
 */
#include "content/modelling/mesh_builder.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "content/modelling/outlines.h"

namespace content {
namespace {

using engine::Vertex;

// A zero result marks a collapsed direction or face, and callers test for it instead of meeting
// NaN.
vec3 UnitOrZero(vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : vec3();
}

// The helper axis changes when the direction is close to vertical, since a cross product of
// parallel vectors vanishes. A zero direction gives zero.
vec3 AnyPerpendicular(vec3 direction) {
    return UnitOrZero(glm::cross(std::abs(direction.y) < 0.9f ? vec3(0, 1, 0) : vec3(0, 0, -1), direction));
}

/// A circle about `axis` that starts toward `right` and faces outward when lofted along the axis.
Path Ring(vec3 centre, vec3 axis, vec3 right, float radius, int sides) {
    // axis, right and up must be perpendicular, and axis and right of unit length, or the ring
    // becomes an ellipse.
    const vec3 up = glm::cross(axis, right);
    Path ring;
    for (const vec2& point : Ellipse({}, vec2(radius), sides)) ring.push_back(centre + right * point.x + up * point.y);
    return ring;
}

/// The faces between the sections of a loft, and the normals that they share.
class Skin {
public:
    // Needs at least one section, and as many points in each as in the first. A closed section has
    // a face from its last point back to the first; an open one has one column less.
    Skin(const std::vector<Path>& sections, const LoftOptions& options)
        : rows(static_cast<int>(sections.size()) - 1),
          points(static_cast<int>(sections.front().size())),
          columns(options.closed ? points : points - 1),
          closed_(options.closed),
          creaseCosine_(std::cos(engine::Radians(options.creaseDegrees)) - 1e-4f) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Path &near = sections[row], &far = sections[row + 1];
                const int next = (column + 1) % points;
                // The cross product of the diagonals still gives a normal when one edge shrinks to
                // a point, as at the tip of a cone. A face without area gets zero.
                normals_.push_back(UnitOrZero(glm::cross(far[next] - near[column], far[column] - near[next])));
            }
        }
    }

    vec3 FaceNormal(int row, int column) const {
        // Column -1 becomes the last one, so smoothing runs across the seam of a closed section.
        if (closed_) column = (column + columns) % columns;
        const bool inside = row >= 0 && row < rows && column >= 0 && column < columns;
        return inside ? normals_[row * columns + column] : vec3();
    }

    /// The mean of the faces round a point that no crease parts from the face with the normal `own`.
    vec3 NormalAt(int section, int point, vec3 own) const {
        // Up to four faces meet at the point. The sum is left unscaled because AddVertex
        // normalises it, and faces outside the skin add zero.
        vec3 sum;
        for (const int row : {section - 1, section}) {
            for (const int column : {point - 1, point}) {
                const vec3 normal = FaceNormal(row, column);
                if (glm::dot(normal, own) >= creaseCosine_) sum += normal;
            }
        }
        return sum;
    }

    // columns is computed from points, so points must stay declared before it.
    const int rows, points, columns;

private:
    bool closed_;
    // Lowered by 0.0001 so that rounding does not part faces lying exactly at the limit. At 0
    // degrees nearly parallel faces alone are joined; at 180 the limit is below -1 and all are.
    float creaseCosine_;
    std::vector<vec3> normals_;
};

}  // namespace

// Holds for the shapes that follow until the next call; vertices already made keep their surface.
MeshBuilder& MeshBuilder::Use(const Surface& surface) {
    surface_ = surface;
    return *this;
}

void MeshBuilder::At(const Placement& placement, const Shapes& shapes) {
    Transformed(engine::Compose(placement.position, engine::FromEuler(placement.angles), placement.scale), shapes);
}

void MeshBuilder::Transformed(const engine::mat4& transform, const Shapes& shapes) {
    const engine::mat4 outer = transform_;
    // The new transform acts first and the outer one on its result, so nested calls work in their
    // parent's space. The outer one is put back afterwards.
    SetTransform(outer * transform);
    shapes();
    SetTransform(outer);
}

void MeshBuilder::Mirrored(const Shapes& shapes) {
    // The shapes run twice, and may call Use. Restoring the surface gives the second run the same
    // start, so both halves match in colour.
    const Surface first = surface_;
    shapes();
    surface_ = first;
    // The negative scale turns the faces inside out, which SetTransform notices and AddTriangle
    // undoes.
    At({.scale = {-1, 1, 1}}, shapes);
}

void MeshBuilder::Quad(vec3 a, vec3 b, vec3 c, vec3 d, const Rect& uv) {
    // Taken from the diagonals and not of unit length; AddVertex normalises it. With the corners
    // in Panel's order the face looks toward -z.
    const vec3 normal = glm::cross(c - a, d - b);
    const auto corner = [&](vec3 position, vec2 texel) {
        return Vertex{position, normal, texel, surface_.color, surface_.gloss, surface_.glow};
    };
    Add({corner(a, uv.min), corner(b, {uv.min.x, uv.max.y}), corner(c, uv.max), corner(d, {uv.max.x, uv.min.y})},
        {0, 1, 2, 0, 2, 3});
}

void MeshBuilder::Polygon(const Path& corners) {
    vec3 normal;
    // Triangles fanned from the first corner add up to the area with its sign, so the normal is
    // right for concave outlines as well. Corners without area draw nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    normal = UnitOrZero(normal);
    if (normal == vec3()) return;

    const vec3 right = AnyPerpendicular(normal), up = glm::cross(normal, right);
    // Taken before any corner is added, because the triangulation counts from the polygon's own
    // first corner.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    Outline flat;
    for (const vec3& corner : corners) {
        AddVertex(corner, normal, surface_);
        // The outline is flattened onto the axes right and up, in which it runs anticlockwise
        // about the normal.
        flat.emplace_back(glm::dot(corner - corners[0], right), glm::dot(corner - corners[0], up));
    }
    const std::vector<std::uint32_t> triangles = Triangulate(flat);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
}

void MeshBuilder::Panel(vec3 centre, vec2 size, const Rect& uv) {
    const vec3 right(size.x / 2, 0, 0), up(0, size.y / 2, 0);
    Quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up, uv);
}

void MeshBuilder::Floor(vec3 centre, vec2 size, const Rect& uv) {
    // The quarter turn about x brings the panel's face from -z to +y, and its height to lie along
    // z.
    At({centre, {90, 0, 0}}, [&] { Panel({}, size, uv); });
}

void MeshBuilder::Box(vec3 centre, vec3 size) {
    TaperedBox(centre - vec3(0, size.y / 2, 0), {size.x, size.z}, {size.x, size.z}, size.y);
}

void MeshBuilder::TaperedBox(vec3 base, vec2 bottomSize, vec2 topSize, float height, vec2 lean) {
    const auto level = [](vec3 centre, vec2 size) {
        // The corners run anticlockwise about +y, the same sense as Ring, so the sides face
        // outward when lofted upward.
        const vec3 right(size.x / 2, 0, 0), ahead(0, 0, size.y / 2);
        return Path{centre - right - ahead, centre - right + ahead, centre + right + ahead, centre + right - ahead};
    };
    // No crease is smoothed, so corners are split: a plain box gets 16 vertices for its sides and
    // 8 for its caps. The lean moves the top along x and z.
    Loft({level(base, bottomSize), level(base + vec3(lean.x, height, lean.y), topSize)},
         {.closed = true, .capped = true, .creaseDegrees = 0});
}

void MeshBuilder::Cylinder(vec3 from, vec3 to, float fromRadius, float toRadius, int sides, bool capped) {
    // If both ends coincide, the axis is zero, the rings collapse and nothing is drawn.
    const vec3 axis = UnitOrZero(to - from), right = AnyPerpendicular(axis);
    // Neighbouring sides less than 80 degrees apart are shaded as one: six sides look round, four
    // keep their edges. A radius of 0 at one end makes a cone.
    Loft({Ring(from, axis, right, fromRadius, sides), Ring(to, axis, right, toRadius, sides)},
         {.closed = true, .capped = capped, .creaseDegrees = 80});
}

void MeshBuilder::Lathe(const Outline& profile, int sides, float creaseDegrees) {
    std::vector<Path> rings;
    // A profile point's x is its radius and its y its height. The profile should run upward for
    // faces that look outward, and there are no caps, so it must reach the axis to close the
    // shape.
    for (const vec2& point : profile) rings.push_back(Ring({0, point.y, 0}, {0, 1, 0}, {1, 0, 0}, point.x, sides));
    Loft(rings, {.closed = true, .creaseDegrees = creaseDegrees});
}

void MeshBuilder::Sphere(vec3 centre, vec3 radii, int sides) {
    Outline profile = Arc({}, vec2(1), -90, 90, std::max(2, sides / 2));
    // The cosine of 90 degrees is not exactly 0 in floats. Setting it makes the points of a pole
    // coincide, so AddTriangle can drop the empty triangles there.
    profile.front().x = profile.back().x = 0;
    At({centre, {}, radii}, [&] { Lathe(profile, sides, 180); });
}

void MeshBuilder::Tube(const Path& path, float radius, int sides) {
    // The path needs at least two points. If its ends meet, it counts as a ring.
    const std::size_t last = path.size() - 1;
    const bool ring = glm::distance(path.front(), path.back()) < 1e-4f;
    std::vector<Path> rings;
    vec3 right;
    for (std::size_t i = 0; i <= last; ++i) {
        // In a ring the first and last points are the same, so their neighbours are the second
        // last and the second. An open end is its own neighbour and contributes no direction.
        const vec3 before = path[i > 0 ? i - 1 : ring ? last - 1 : 0], after = path[i < last ? i + 1 : ring ? 1 : last];
        // Both directions are made unit vectors first, so that a long segment does not outweigh a
        // short one at the bend.
        const vec3 axis = UnitOrZero(UnitOrZero(path[i] - before) + UnitOrZero(after - path[i]));
        // Carrying the last ring's bearing along keeps the tube from twisting.
        right = i == 0 ? AnyPerpendicular(axis) : UnitOrZero(right - axis * glm::dot(right, axis));
        rings.push_back(Ring(path[i], axis, right, radius, sides));
    }
    Loft(rings, {.closed = true, .creaseDegrees = 180});
}

void MeshBuilder::Extrude(const Outline& outline, float fromZ, float toZ, float creaseDegrees) {
    // Outlines drawn either way round end up the same, so the walls face outward as long as fromZ
    // is below toZ.
    const Outline anticlockwise = Anticlockwise(outline);
    Loft({AtDepth(anticlockwise, fromZ), AtDepth(anticlockwise, toZ)},
         {.closed = true, .capped = true, .creaseDegrees = creaseDegrees});
}

void MeshBuilder::Loft(const std::vector<Path>& sections, const LoftOptions& options) {
    // A vertex already made at a point, with the normal and surface that a face must match to use
    // it again.
    struct Shared {
        vec3 normal;
        Surface surface;
        std::uint32_t index;
    };
    const Skin skin(sections, options);
    std::vector<std::vector<Shared>> made(sections.size() * skin.points);

    for (int row = 0; row < skin.rows; ++row) {
        for (int column = 0; column < skin.columns; ++column) {
            const vec3 facing = skin.FaceNormal(row, column);
            // surfaceAt can leave out a face by returning nothing, which makes a hole.
            const std::optional<Surface> surface = options.surfaceAt ? options.surfaceAt(row, column) : surface_;
            if (!surface || facing == vec3()) continue;

            const auto corner = [&](int section, int point) {
                const vec3 normal = skin.NormalAt(section, point, facing);
                std::vector<Shared>& here = made[section * skin.points + point];
                for (const Shared& each : here) {
                    // Exact comparison works because NormalAt adds the faces round a point in a
                    // fixed order, so equal sets of faces give equal bits.
                    if (each.normal == normal && each.surface == *surface) return each.index;
                }
                here.push_back({normal, *surface, AddVertex(sections[section][point], normal, *surface)});
                return here.back().index;
            };
            const int next = (column + 1) % skin.points;
            const std::uint32_t a = corner(row, column), b = corner(row, next);
            const std::uint32_t c = corner(row + 1, next), d = corner(row + 1, column);
            AddTriangle(a, b, c);
            AddTriangle(a, c, d);
        }
    }
    if (options.capped) {
        // The first section is reversed so that its cap looks away from the body. Caps have
        // vertices of their own, which keeps the rim sharp, and take the current surface rather
        // than surfaceAt's.
        Polygon(Path(sections.front().rbegin(), sections.front().rend()));
        Polygon(sections.back());
    }
}

// The indices count from the first vertex passed in and come in threes.
void MeshBuilder::Add(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vertex& vertex : vertices) AddVertex(vertex);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
}

void MeshBuilder::Reworked(const std::function<void(Vertex&)>& change, const Shapes& shapes) {
    // A position is kept rather than an iterator, since the shapes may make the vector reallocate.
    // The change sees vertices with the transform already applied, and normals are not worked out
    // again after it.
    const std::size_t first = vertices_.size();
    shapes();
    std::for_each(vertices_.begin() + first, vertices_.end(), change);
}

engine::MeshRef MeshBuilder::Build() const {
    return std::make_shared<engine::Mesh>(vertices_, indices_);
}

std::uint32_t MeshBuilder::AddVertex(Vertex vertex) {
    vertex.position = transform_ * engine::vec4(vertex.position, 1);
    // Transforms with scale alter a normal's length, so it is made a unit vector again here.
    vertex.normal = UnitOrZero(normalTransform_ * vertex.normal);
    vertices_.push_back(vertex);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

std::uint32_t MeshBuilder::AddVertex(vec3 position, vec3 normal, const Surface& surface) {
    return AddVertex({position, normal, plainUv, surface.color, surface.gloss, surface.glow});
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const vec3 p = vertices_[a].position, q = vertices_[b].position, r = vertices_[c].position;
    // Collapsed triangles are dropped by exact comparison, which is why shared points must be
    // computed alike.
    if (p == q || q == r || r == p) return;
    // A mirroring transform reverses the winding; swapping two corners keeps the front outside.
    if (insideOut_) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::SetTransform(const engine::mat4& transform) {
    transform_ = transform;
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale. The
    // three fields belong together, so the transform should be changed through this method.
    normalTransform_ = glm::transpose(glm::inverse(glm::mat3(transform)));
    insideOut_ = glm::determinant(glm::mat3(transform)) < 0;
}

}  // namespace content
