#pragma once

#include "engine/render/screen_effect.h"

namespace game {

/// The cracked windscreen, on from a crash until the car drives again.
class BrokenGlass : public engine::ShaderEffect {
public:
    /// The cracks.
    engine::TextureRef blendTexture;
    float blendOpacity = 500;

    void OnRender(const engine::TextureRef& source, const engine::TextureRef& destination) override;
};

}  // namespace game
