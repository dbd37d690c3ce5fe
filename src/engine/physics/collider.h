#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// Makes the colliders on its object and below it one body: they ignore each other and are pushed together.
class RigidBody : public Component {
public:
    vec3 velocity;
};

/// A box on its object's layer. It is swept from where it was to where its object has been moved; the first step
/// after it is enabled is no sweep, and disabling it sends no end.
class BoxCollider : public Component {
public:
    vec3 centre;
    vec3 size{1};
    bool isTrigger = false;
};

struct Contact {
    BoxCollider& other;
};

}  // namespace engine
