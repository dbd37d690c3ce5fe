/*
 * Copies vertices and indices into GPU buffers and draws ranges of them. Upload goes through Fill,
 * which binds the vertex array and buffers, and then Describe, which records in that array how the
 * attributes are read. Draw needs only the array, so an Upload must have come first. It also adds
 * to the frame's statistics.
 */
#include "engine/render/gl/geometry.h"

#include <cstddef>

#include <glm/packing.hpp>

#include "engine/render/gl/device.h"

namespace engine::gl {
namespace {

enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kGlossAndGlow };

/// A mesh's vertex in under two thirds of the memory.
struct PackedVertex {
    // The fields take 12 + 8 + 4 + 8 + 4 = 36 bytes and leave no padding.
    vec3 position;
    vec2 uv;
    std::uint32_t normal;    // Signed bytes.
    std::uint32_t color[2];  // Half floats, since colours may pass 1.
    std::uint32_t glossAndGlow;
};

// The packing functions put the first component in the lowest bits, which on a little-endian
// machine is the order in which Describe has the GPU read them. Normals are clamped to -1 to 1,
// gloss and glow to 0 to 1.
PackedVertex Pack(const Vertex& vertex) {
    const Color& color = vertex.color;
    return {vertex.position,
            vertex.uv,
            glm::packSnorm4x8(vec4(vertex.normal, 0)),
            {glm::packHalf2x16({color.r, color.g}), glm::packHalf2x16({color.b, color.a})},
            glm::packUnorm2x16({vertex.gloss, vertex.glow})};
}

template <class VertexType>
void Describe(Attribute attribute, int count, GLenum type, std::size_t offset) {
    // Integer types are scaled back to fractions: a gloss of 0.5 is stored as 32768 and read as
    // 32768 / 65535.
    const bool normalized = type != GL_FLOAT && type != GL_HALF_FLOAT;
    glEnableVertexAttribArray(attribute);
    // This records whichever buffer is bound to GL_ARRAY_BUFFER, so Fill has to run first. The
    // last argument is a byte offset into it, not an address.
    glVertexAttribPointer(attribute, count, type, normalized, sizeof(VertexType), reinterpret_cast<void*>(offset));
}

}  // namespace

void Geometry::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, Usage usage) {
    std::vector<PackedVertex> packed(vertices.size());
    std::transform(vertices.begin(), vertices.end(), packed.begin(), Pack);
    Fill(packed.data(), packed.size() * sizeof(PackedVertex), indices, usage);
    Describe<PackedVertex>(kPosition, 3, GL_FLOAT, offsetof(PackedVertex, position));
    Describe<PackedVertex>(kNormal, 4, GL_BYTE, offsetof(PackedVertex, normal));
    Describe<PackedVertex>(kUv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    Describe<PackedVertex>(kColor, 4, GL_HALF_FLOAT, offsetof(PackedVertex, color));
    Describe<PackedVertex>(kGlossAndGlow, 2, GL_UNSIGNED_SHORT, offsetof(PackedVertex, glossAndGlow));
}

void Geometry::Upload(const std::vector<OverlayVertex>& vertices, const std::vector<std::uint32_t>& indices,
                      Usage usage) {
    // Keep one geometry to one vertex type, since attributes enabled by the other Upload would
    // stay enabled.
    Fill(vertices.data(), vertices.size() * sizeof(OverlayVertex), indices, usage);
    Describe<OverlayVertex>(kPosition, 2, GL_FLOAT, offsetof(OverlayVertex, position));
    Describe<OverlayVertex>(kUv, 2, GL_FLOAT, offsetof(OverlayVertex, uv));
    Describe<OverlayVertex>(kColor, 4, GL_FLOAT, offsetof(OverlayVertex, color));
}

void Geometry::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(layout_);
    // OpenGL wants the start in bytes: index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
    FrameStatistics& statistics = device().statistics;
    statistics.triangles += indexCount / 3;
    ++statistics.drawCalls;
}

void Geometry::Fill(const void* vertices, std::size_t bytes, const std::vector<std::uint32_t>& indices, Usage usage) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices, static_cast<GLenum>(usage));
    // The index buffer's binding is stored in the bound vertex array, so the array must be bound
    // before this.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), static_cast<GLenum>(usage));
}

}  // namespace engine::gl
