#pragma once

#include "engine/core/component.h"

namespace game {

/// On the HUD's tilt layout: while that is shown, the arrow keys lean a device that cannot be tilted.
class KeyTilt : public engine::Component {
private:
    void OnFrame() override;
    void OnDisable() override { Lean(0); }
    void Lean(float tilt);

    float tilt_ = 0;
};

}  // namespace game
