#pragma once

#include "engine/render/screen_effect.h"

namespace game {

/// Darkens the picture.
class ScreenBlack : public engine::ScreenEffect {
public:
    /// A name in resources/shaders. Without one the picture passes unchanged.
    std::string curShader;
    /// From 0, which changes nothing, to 1, which is black.
    float blendOpacity = 0;

    void OnRender(const engine::TextureRef& source, const engine::TextureRef& destination) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { curMaterial.reset(); }

    engine::MaterialRef curMaterial;
};

}  // namespace game
