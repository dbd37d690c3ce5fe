#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"

namespace engine {

struct OverlayVertex {
    vec2 position;  ///< Screen pixels from the bottom left.
    vec2 uv;
    Color color;
};

/// Flat triangles drawn over the cameras' picture, in order: all that the renderer knows of widgets.
struct Overlay {
    struct Batch {
        TextureRef texture;    ///< None is plain white.
        MaterialRef material;  ///< None multiplies the texture by the vertex colour.
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
