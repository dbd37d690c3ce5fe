#pragma once

#include "engine/render/screen_effect.h"

namespace game {

/// Darkens the picture.
class ScreenBlack : public engine::ScreenEffect {
public:
    /// From 0, which changes nothing, to 1, which is black.
    float blendOpacity = 0;

    void OnRender(const engine::TextureRef& source, const engine::TextureRef& destination) override;

private:
    void OnFrame() override;
};

}  // namespace game
