/*
 * Draws the tinted picture over a trail of earlier frames, while colour and trail fade.
 */
#include "game/racing/effects/image_set_color.h"

#include "engine/core/time.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLifeSeconds = 5;
constexpr float kFadePerSecond = 0.5f;

}  // namespace

void ImageSetColor::OnRender(const TextureRef& source, const TextureRef& destination) {
    ContinueTrail(source);
    material().SetColor(Material::kColor, color);
    Accumulate(source, destination, accumOrig);
}

void ImageSetColor::OnStart() {
    TrailEffect::OnStart();
    // Nitro also zeroes this at each firing, so firing again during a fade gives the full five
    // seconds.
    times = 0;
}

void ImageSetColor::OnFrame() {
    times += deltaTime();
    Ease(color, kBlack, kFadePerSecond * deltaTime());
    Ease(accumOrig, 1, kFadePerSecond * deltaTime());
    if (times >= kLifeSeconds) setEnabled(false);
}

}  // namespace game
