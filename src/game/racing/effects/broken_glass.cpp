/*
 * Hands the crack texture and its opacity to the shader each time the picture is drawn.
 */
#include "game/racing/effects/broken_glass.h"

namespace game {

using namespace engine;

void BrokenGlass::OnRender(const TextureRef& source, const TextureRef& destination) {
    material().SetTexture("_BlendTex", blendTexture);
    material().SetFloat("_Opacity", blendOpacity);
    RenderThroughMaterial(source, destination);
}

}  // namespace game
