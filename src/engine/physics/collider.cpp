/*
 * Moves bodies by their velocity each frame and keeps box colliders listed with the physics while
 * they are enabled.
 */
#include "engine/physics/collider.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace engine {

void RigidBody::OnFrame() {
    if (velocity != vec3(0)) object().Move(velocity * deltaTime());
}

void BoxCollider::OnEnable() {
    physics().Add(*this);
}

void BoxCollider::OnDisable() {
    physics().Remove(*this);
}

}  // namespace engine
