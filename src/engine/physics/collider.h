#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// Makes the colliders on its object and below it one body: they ignore each other and are pushed together.
/// A collider without a body is never pushed.
class RigidBody : public Component {
public:
    /// In units per second. Contacts do not change it.
    vec3 velocity;
    /// The axes along which a contact may push it.
    glm::bvec3 pushable{true};

protected:
    void OnFrame() override;
};

/// A box on its object's layer. It is swept from where it was to where its object has been moved; the first step
/// after it is enabled is no sweep, and disabling it sends no end. Its centre follows the object's turns, but its
/// faces stay square to the world's axes.
class BoxCollider : public Component {
public:
    vec3 centre;
    vec3 size{1};
    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct Contact {
    BoxCollider& other;
    /// The middle of where the two boxes meet.
    vec3 point;
};

}  // namespace engine
