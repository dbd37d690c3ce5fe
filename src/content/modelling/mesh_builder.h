#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/render/mesh.h"

namespace content {

using engine::Color;
using engine::Rect;
using engine::Rgb;
using engine::vec2;
using engine::vec3;

/// What a face is made of.
struct Surface {
    Color color;
    float gloss = 0;
    float glow = 0;

    /// The same stuff, darker below 1 and lighter above.
    constexpr Surface Shaded(float k) const { return {{color.r * k, color.g * k, color.b * k, color.a}, gloss, glow}; }
    bool operator==(const Surface&) const = default;
};

struct Placement {
    vec3 position;
    vec3 angles;
    vec3 scale{1};
};

using Outline = std::vector<vec2>;
using Path = std::vector<vec3>;

struct LoftOptions {
    /// Joins each section's last point to its first.
    bool closed = false;
    /// Covers the first and the last section with flat faces.
    bool capped = false;
    /// Faces that meet at more than this keep a sharp edge; 0 is faceted.
    float creaseDegrees = 50;
    /// The face that follows a section and a point in it; none leaves a hole. By default, the current surface.
    std::function<std::optional<Surface>(int section, int point)> surfaceAt;
};

/// Collects shapes into one mesh. Each shape takes the current surface and placement.
/// Corners are listed clockwise as seen from the side that shows.
class MeshBuilder {
public:
    using Shapes = std::function<void()>;

    MeshBuilder& Use(const Surface& surface);
    MeshBuilder& Use(Color color, float gloss = 0, float glow = 0) { return Use({color, gloss, glow}); }
    const Surface& surface() const { return surface_; }

    /// The texel that shapes without texture coordinates of their own take.
    vec2 plainUv;

    /// Draws `shapes` moved, turned and scaled. Calls nest.
    void At(const Placement& placement, const Shapes& shapes);
    void Transformed(const engine::mat4& transform, const Shapes& shapes);
    /// Draws `shapes` twice: as they are, and mirrored in x.
    void Mirrored(const Shapes& shapes);

    void Triangle(vec3 a, vec3 b, vec3 c) { Polygon({a, b, c}); }
    void Quad(vec3 a, vec3 b, vec3 c, vec3 d) { Polygon({a, b, c, d}); }
    /// Shows the part `uv` of the texture: `a` is its bottom left corner, `b` the top left.
    void Quad(vec3 a, vec3 b, vec3 c, vec3 d, const Rect& uv);
    /// Flat and simple, but not necessarily convex.
    void Polygon(const Path& corners);
    /// An upright rectangle that faces -z, toward a camera that looks ahead.
    void Panel(vec3 centre, vec2 size, const Rect& uv = {{0, 0}, {1, 1}});
    /// A level rectangle that faces up; `size` is along x and z.
    void Floor(vec3 centre, vec2 size, const Rect& uv = {{0, 0}, {1, 1}});

    void Box(vec3 centre, vec3 size);
    /// Stands on `base`; the sizes are along x and z, and the top is moved sideways by `lean`.
    void TaperedBox(vec3 base, vec2 bottomSize, vec2 topSize, float height, vec2 lean = {});
    /// A cone when one radius is 0.
    void Cylinder(vec3 from, vec3 to, float fromRadius, float toRadius, int sides = 8, bool capped = true);
    /// Turns a profile of (radius, height) points about y. Listed from the bottom up, it faces outward.
    void Lathe(const Outline& profile, int sides, float creaseDegrees = 50);
    void Sphere(vec3 centre, vec3 radii, int sides = 10);
    /// Open at the ends; a path that ends where it began makes a ring.
    void Tube(const Path& path, float radius, int sides = 6);
    /// Draws an outline in x and y, running either way round, from `fromZ` to the greater `toZ`.
    void Extrude(const Outline& outline, float fromZ, float toZ, float creaseDegrees = 30);
    /// Stretches a skin over sections with equally many points. Sections that run anticlockwise in x and y and follow
    /// each other along +z face outward.
    void Loft(const std::vector<Path>& sections, const LoftOptions& options = {});

    /// Any triangles at all, with the surfaces that their vertices carry.
    void Add(const std::vector<engine::Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    void Append(const MeshBuilder& other) { Add(other.vertices_, other.indices_); }
    /// Draws `shapes`, then lets `change` rework their placed vertices: for gradients, baked shade and roughness.
    void Reworked(const std::function<void(engine::Vertex&)>& change, const Shapes& shapes);

    const std::vector<engine::Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    engine::MeshRef Build() const;

private:
    std::uint32_t AddVertex(engine::Vertex vertex);
    std::uint32_t AddVertex(vec3 position, vec3 normal, const Surface& surface);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void SetTransform(const engine::mat4& transform);

    std::vector<engine::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Surface surface_;
    engine::mat4 transform_{1};
    glm::mat3 normalTransform_{1};
    bool insideOut_ = false;
};

}  // namespace content
