#include "game/racing/effects/screen_black.h"

namespace game {

using namespace engine;

void ScreenBlack::OnRender(const TextureRef& source, const TextureRef& destination) {
    material().SetFloat("_Opacity", blendOpacity);
    RenderThroughMaterial(source, destination);
}

void ScreenBlack::OnFrame() {
    blendOpacity = Clamp01(blendOpacity);
}

}  // namespace game
