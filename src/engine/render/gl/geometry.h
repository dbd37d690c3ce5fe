#pragma once

#include "engine/render/gl/name.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"

namespace engine::gl {

enum class Usage { Static = GL_STATIC_DRAW, EveryFrame = GL_STREAM_DRAW };

/// Indexed triangles on the GPU, with their attributes at the locations that the vertex shaders name.
class Geometry {
public:
    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, Usage usage);
    void Upload(const std::vector<OverlayVertex>& vertices, const std::vector<std::uint32_t>& indices, Usage usage);

    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;

private:
    void Fill(const void* vertices, std::size_t bytes, const std::vector<std::uint32_t>& indices, Usage usage);

    Name layout_{glGenVertexArrays, glDeleteVertexArrays};
    Name vertices_{glGenBuffers, glDeleteBuffers};
    Name indices_{glGenBuffers, glDeleteBuffers};
};

}  // namespace engine::gl
