#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {
namespace gl {
class Geometry;
}

struct Vertex {
    vec3 position;
    vec3 normal;
    vec2 uv;
    Color color;
    /// How much of the sky it reflects, and how much it glows by itself, each from 0 to 1. With these in the vertex,
    /// paint, glass, rubber and lamps share one mesh and one draw call.
    float gloss = 0;
    float glow = 0;
};

/// A box along the axes.
struct Bounds {
    vec3 centre;
    vec3 halfSize;
};

/// Indexed triangles that never change. A triangle a, b, c faces along cross(b - a, c - a).
class Mesh {
public:
    /// Throws when an index has no vertex.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    ~Mesh();

    /// Empty from the first time it is drawn, when they move to the GPU.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const Bounds& bounds() const { return bounds_; }
    /// Whether any vertex has gloss. Meshes without are drawn by a cheaper shader.
    bool glossy() const { return glossy_; }

    /// The copy on the GPU. For the renderer only.
    gl::Geometry& geometry() const;

private:
    mutable std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    bool glossy_ = false;
    mutable std::unique_ptr<gl::Geometry> geometry_;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace engine
