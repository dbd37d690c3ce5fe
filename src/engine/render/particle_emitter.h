#pragma once

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Throws out soft dots that face the camera: sparks, smoke, flame. They live in their object's space, and go when
/// it is hidden. They never touch the game's random numbers.
class ParticleEmitter : public Component {
public:
    struct Style {
        Blend blend = Blend::Additive;
        float perSecond = 0;
        int burstOnEnable = 0;
        float lifeSeconds = 0.5f;
        vec3 positionSpread;  ///< Each `Spread` is the most by which chance moves a value either way.
        vec3 velocity;
        vec3 velocitySpread;
        vec3 acceleration;
        float startSize = 0.2f;
        float endSize = 0.2f;
        /// Draws each as a streak as long as its travel in this time.
        float streakSeconds = 0;
        Color startColor = kWhite;
        Color endColor = kWhite.WithAlpha(0);
    };

    explicit ParticleEmitter(Style style);

    void Emit(int count);
    int count() const { return static_cast<int>(particles_.size()); }

    /// The particles in world space as seen from `eye`; none when there are none.
    MeshRef BuildMesh(vec3 eye) const;
    const MaterialRef& material() const { return material_; }

    Style style;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Particle {
        vec3 position;
        vec3 velocity;
        float age;  ///< From 0 to 1.
        float lifeSeconds;
    };

    vec3 Scatter(vec3 spread);

    MaterialRef material_;
    std::vector<Particle> particles_;
    Random random_;
    float owed_ = 0;
};

}  // namespace engine
