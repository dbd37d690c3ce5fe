/*
 * Hands three grading amounts to the shader on each draw, and each frame pulls values set out of
 * range back: brightness and saturation to at most 2, contrast to 3.
 */
#include "game/racing/effects/saturation.h"

namespace game {

using namespace engine;

void Saturation::OnRender(const TextureRef& source, const TextureRef& destination) {
    material().SetFloat("_BrightnessAmount", brightnessAmount);
    material().SetFloat("_SaturationAmount", saturationAmount);
    material().SetFloat("_ContrastAmount", contrastAmount);
    RenderThroughMaterial(source, destination);
}

void Saturation::OnFrame() {
    brightnessAmount = std::clamp(brightnessAmount, 0.0f, 2.0f);
    saturationAmount = std::clamp(saturationAmount, 0.0f, 2.0f);
    contrastAmount = std::clamp(contrastAmount, 0.0f, 3.0f);
}

}  // namespace game
