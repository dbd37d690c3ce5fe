/*
 * Checks and measures triangles on construction, and uploads them on the first call of geometry().
 */
#include "engine/render/mesh.h"

#include <stdexcept>
#include <utility>

#include "engine/render/gl/geometry.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    for (std::uint32_t index : indices_) {
        if (index >= vertices_.size()) throw std::out_of_range("a mesh index has no vertex");
    }
    // front() needs a vertex. With none there are no indices either, as any would have thrown
    // above.
    if (vertices_.empty()) return;

    vec3 min = vertices_.front().position;
    vec3 max = min;
    for (const Vertex& vertex : vertices_) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        glossy_ |= vertex.gloss > 0;
    }
    bounds_ = {(min + max) * 0.5f, (max - min) * 0.5f};
}

Mesh::~Mesh() = default;

gl::Geometry& Mesh::geometry() const {
    if (!geometry_) {
        geometry_ = std::make_unique<gl::Geometry>();
        // Only the vertices are given up; the indices stay, so triangleCount() still holds after
        // the upload.
        geometry_->Upload(std::exchange(vertices_, {}), indices_, gl::Usage::Static);
    }
    return *geometry_;
}

}  // namespace engine
