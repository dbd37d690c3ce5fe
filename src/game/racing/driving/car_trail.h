#pragma once

#include "engine/core/object.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Throws sparks where the player's car touches something, and shows the flames of a nitro burn behind it. Its object
/// follows the car instead of hanging below it, where it would be taken for a camera rig.
class CarTrail : public engine::Component {
public:
    /// Both below this object, set by the scene.
    engine::Handle<engine::ParticleEmitter> sparks;
    engine::Handle<engine::Object> flames;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void FitFlamesToExhausts();
    void Spark(engine::vec3 point, int count);
};

}  // namespace game
