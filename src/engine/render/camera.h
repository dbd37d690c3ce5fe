#pragma once

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace engine {

/// Looks along its object's +z. Cameras draw in rising `order`, each through the ScreenEffects on its object.
class Camera : public Component {
public:
    /// The running camera that draws the scene to the screen.
    static Handle<Camera> Main();

    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearDistance = 0.1f;
    float farDistance = 400;
    int order = 0;
    /// One bit for each object layer that it sees. A camera that sees none draws nothing and is never the main one.
    std::uint32_t layers = ~0u;
    /// None is the screen.
    TextureRef target;
};

}  // namespace engine
