/*
 * Picks the main camera by testing components in their current state, so disabling or retargeting
 * one needs no notice here.
 */
#include "engine/render/camera.h"

#include "engine/core/scene.h"

namespace engine {

Handle<Camera> Camera::Main() {
    return static_cast<Camera*>(FindComponent([](Component& each) {
        const auto* camera = dynamic_cast<Camera*>(&each);
        return camera && camera->enabled() && camera->layers != 0 && !camera->target && camera->drawsSky;
    }));
}

}  // namespace engine
