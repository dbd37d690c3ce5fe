#pragma once

#include "engine/render/screen_effect.h"

namespace game {

/// Smears the picture away from a point, within a single frame.
class MotionBlurTest : public engine::ScreenEffect {
public:
    /// A name in resources/shaders. Without one the picture passes unchanged.
    std::string shader;
    /// The point, as shares of the screen's width and height.
    float aaa = 0;
    float jjj = 0;
    /// The length of the smear, as a share of the way to that point.
    float distance = 0.02f;

    void OnRender(const engine::TextureRef& source, const engine::TextureRef& destination) override;

private:
    void OnStart() override;

    engine::MaterialRef mat;
};

}  // namespace game
