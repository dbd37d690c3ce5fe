#pragma once

#include "engine/render/environment.h"
#include "engine/render/overlay.h"

// Everything here but Preload and frameStatistics needs a current OpenGL ES 3 context.
namespace engine {

struct FrameStatistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the cameras and then the overlay into the bound framebuffer, which needs neither depth nor multisampling.
///
/// The first frame drawn in a scene also rehearses the scene's hidden meshes and switched-off effects, so that none of
/// them stalls a later frame. If the very first frame shows only the overlay, that and all preloading wait for the
/// second, so that the player has a picture to look at meanwhile.
void DrawFrame(ivec2 screenSize, const Overlay& overlay);

/// Has the next drawn frame make a costly texture before it is needed.
void Preload(TextureRef texture);

/// Of the last frame drawn.
const FrameStatistics& frameStatistics();

/// The picture in the bound framebuffer, made opaque.
Bitmap ReadScreen(ivec2 size);

}  // namespace engine
