/*
 * Blends each frame into a trail whose strength eases toward wantCount.
 */
#include "game/racing/effects/motion_blur_alpha.h"

#include "engine/core/time.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFadedAmount = 0.1f;
constexpr int kExtraBlurShrink = 4;

}  // namespace

void MotionBlurAlpha::OnRender(const TextureRef& source, const TextureRef& destination) {
    ContinueTrail(source);
    if (extraBlur) {
        // A 1280 by 720 picture shrinks to 320 by 180; the lower bound of 1 keeps a tiny one from
        // reaching size zero.
        const TextureRef small = Texture::Target(glm::max(source->size() / kExtraBlurShrink, 1));
        Blit(accumTexture, small);
        Blit(small, accumTexture);
    }
    // A blurAmount of 0.8 gives the new frame a share of 0.2.
    Accumulate(source, destination, 1 - blurAmount);
}

void MotionBlurAlpha::OnFrame() {
    Ease(blurAmount, wantCount, deltaTime());
    if (wantCount == 0 && blurAmount <= kFadedAmount) {
        blurAmount = 0;
        setEnabled(false);
    }
}

}  // namespace game
