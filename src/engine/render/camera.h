#pragma once

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace engine {

/// Looks along its object's +z. Cameras draw in rising `order`, those with a target first. A screen camera's picture
/// passes through the ScreenEffects on its object.
class Camera : public Component {
public:
    /// The running camera that draws the scene to the screen.
    static Handle<Camera> Main();

    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearDistance = 0.1f;
    /// The fog closes in to this distance, so nothing is ever seen to end.
    float farDistance = 400;
    int order = 0;
    /// One bit for each object layer that it sees. A camera that sees none draws nothing and is never the main one.
    std::uint32_t layers = ~0u;
    /// Whether it starts from the sky; otherwise it draws over what the cameras before it left.
    bool drawsSky = true;
    /// None is the screen.
    TextureRef target;
};

}  // namespace engine
