#pragma once

#include "game/racing/effects/trail_effect.h"

namespace game {

/// The flash of colour when the nitro fires. Colour and trail fade, and after five seconds it switches itself off.
class ImageSetColor : public TrailEffect {
public:
    engine::Color color;
    /// The share of each new frame in the picture: 1 leaves no trail.
    float accumOrig = 0;
    /// Seconds since it was fired.
    float times = 0;

    void OnRender(const engine::TextureRef& source, const engine::TextureRef& destination) override;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
