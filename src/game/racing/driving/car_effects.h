#pragma once

#include "engine/core/object.h"

namespace game {

/// Throws sparks where the player's car touches something, from the emitter on its own object, and lights the exterior
/// model's flames while the nitro burns.
class CarEffects : public engine::Component {
public:
    /// The name of the exterior's hidden child that holds the flames.
    static constexpr const char* kFlames = "Flames";

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Spark(engine::vec3 point, int count);

    engine::Handle<engine::Object> flames_;
};

}  // namespace game
