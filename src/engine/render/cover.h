#pragma once

#include "engine/render/overlay.h"

namespace engine {

/// The topmost batch that hides the whole screen, so that nothing beneath it need be drawn: one with an opaque
/// material that begins with an upright quadrilateral at least as large as the screen.
std::optional<std::size_t> FindCover(const Overlay& overlay, ivec2 screenSize);

}  // namespace engine
