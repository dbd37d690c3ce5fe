#pragma once

#include "engine/render/screen_effect.h"

namespace game {

/// An effect that blends each frame into what the frames before it left, so that moving things leave a trail.
class TrailEffect : public engine::ShaderEffect {
public:
    /// Tells the shader where on the screen the effect is strong.
    engine::TextureRef blendTexture;

protected:
    TrailEffect() : ShaderEffect(engine::Blend::Alpha) {}

    /// Starts a new trail from `source` unless the frame just before left one of its size.
    void ContinueTrail(const engine::TextureRef& source);
    /// Blends `source` into the trail with `newShare` as "_AccumOrig", and shows the outcome.
    void Accumulate(const engine::TextureRef& source, const engine::TextureRef& destination, float newShare);

    void OnDisable() override;

    engine::TextureRef accumTexture;

private:
    std::uint64_t lastFrameDrawn_ = 0;
};

}  // namespace game
