#pragma once

#include "engine/render/overlay.h"

namespace engine::gl {

void DrawOverlay(const Overlay& overlay, std::size_t firstBatch);

/// Covers `destination`, or with none the screen, with `source`; without a material it is a plain copy.
void DrawFullScreen(const TextureRef& source, const TextureRef& destination, const Material* material);

}  // namespace engine::gl
