#pragma once

#include "engine/render/screen_effect.h"

namespace game {

/// Grades the picture. At 1, each amount changes nothing.
class Saturation : public engine::ShaderEffect {
public:
    float brightnessAmount = 1;
    float saturationAmount = 1;
    float contrastAmount = 1;

    void OnRender(const engine::TextureRef& source, const engine::TextureRef& destination) override;

private:
    void OnFrame() override;
};

}  // namespace game
