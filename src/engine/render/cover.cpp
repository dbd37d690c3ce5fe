/*
 * Searches the overlay from its last batch back, as later batches lie on top, and reports where
 * drawing may begin.
 */
#include "engine/render/cover.h"

namespace engine {

std::optional<std::size_t> FindCover(const Overlay& overlay, ivec2 screenSize) {
    for (std::size_t index = overlay.batches.size(); index-- > 0;) {
        const Overlay::Batch& batch = overlay.batches[index];
        if (!batch.material || batch.material->blend() != Blend::Opaque || batch.clip || batch.indexCount < 6) continue;

        const auto corner = [&](int n) { return overlay.vertices[overlay.indices[batch.firstIndex + n]].position; };
        const Rect area{corner(0), corner(2)};
        const bool upright = corner(1) == vec2(area.max.x, area.min.y);
        // Pixel centres are tested, (0.5, 0.5) and (1279.5, 719.5) at 1280 by 720, which forgives
        // edges slightly short of the screen's.
        if (upright && area.Contains(vec2(0.5f)) && area.Contains(vec2(screenSize) - 0.5f)) return index;
    }
    return std::nullopt;
}

}  // namespace engine
