#include "engine/render/gl/geometry.h"

#include <cstddef>

#include "engine/render/gl/device.h"

namespace engine::gl {
namespace {

enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kGlossAndGlow };

template <class VertexType>
void Describe(Attribute attribute, int floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(VertexType), reinterpret_cast<void*>(offset));
}

}  // namespace

void Geometry::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, Usage usage) {
    Fill(vertices.data(), vertices.size() * sizeof(Vertex), indices, usage);
    Describe<Vertex>(kPosition, 3, offsetof(Vertex, position));
    Describe<Vertex>(kNormal, 3, offsetof(Vertex, normal));
    Describe<Vertex>(kUv, 2, offsetof(Vertex, uv));
    Describe<Vertex>(kColor, 4, offsetof(Vertex, color));
    Describe<Vertex>(kGlossAndGlow, 2, offsetof(Vertex, gloss));
}

void Geometry::Upload(const std::vector<OverlayVertex>& vertices, const std::vector<std::uint32_t>& indices,
                      Usage usage) {
    Fill(vertices.data(), vertices.size() * sizeof(OverlayVertex), indices, usage);
    Describe<OverlayVertex>(kPosition, 2, offsetof(OverlayVertex, position));
    Describe<OverlayVertex>(kUv, 2, offsetof(OverlayVertex, uv));
    Describe<OverlayVertex>(kColor, 4, offsetof(OverlayVertex, color));
}

void Geometry::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
    FrameStatistics& statistics = device().statistics;
    statistics.triangles += indexCount / 3;
    ++statistics.drawCalls;
}

void Geometry::Fill(const void* vertices, std::size_t bytes, const std::vector<std::uint32_t>& indices, Usage usage) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices, static_cast<GLenum>(usage));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), static_cast<GLenum>(usage));
}

}  // namespace engine::gl
