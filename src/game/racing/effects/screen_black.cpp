/*
 * Draws the picture through a named shader with an opacity held between 0 and 1.
 */
#include "game/racing/effects/screen_black.h"

namespace game {

using namespace engine;

void ScreenBlack::OnRender(const TextureRef& source, const TextureRef& destination) {
    if (curShader.empty()) return Blit(source, destination);
    // Made on the first draw, and again after a disable, which drops the material.
    if (!curMaterial) curMaterial = std::make_shared<Material>(curShader);
    curMaterial->SetFloat("_Opacity", blendOpacity);
    Blit(source, destination, curMaterial.get());
}

void ScreenBlack::OnStart() {
    if (!curShader.empty() && !HasShader(curShader)) setEnabled(false);
}

void ScreenBlack::OnFrame() {
    blendOpacity = Clamp01(blendOpacity);
}

}  // namespace game
