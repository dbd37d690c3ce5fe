#pragma once

#include "game/racing/effects/trail_effect.h"

namespace game {

/// The blur of a nitro burn. It grows toward `wantCount`, and with a `wantCount` of 0 fades and switches itself off.
class MotionBlurAlpha : public TrailEffect {
public:
    float blurAmount = 0.8f;
    float wantCount = 0;
    /// Softens the trail by passing it through a smaller texture.
    bool extraBlur = false;

    void OnRender(const engine::TextureRef& source, const engine::TextureRef& destination) override;

private:
    void OnFrame() override;
};

}  // namespace game
