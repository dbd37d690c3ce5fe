#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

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

/// Indexed triangles that never change. A triangle a, b, c faces along cross(b - a, c - a).
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    int triangleCount() const;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace engine
