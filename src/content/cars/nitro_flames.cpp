/*
 * Hangs emitters beneath one child of the car that starts hidden, so showing that child brings up
 * the flames on both sides together.
 */
#include "content/cars/nitro_flames.h"

#include "engine/render/particle_emitter.h"
#include "game/racing/driving/car_effects.h"

namespace content {

using namespace engine;

namespace {

const ParticleEmitter::Style kFlame{
    .perSecond = 150,
    .lifeSeconds = 0.15f,
    .positionSpread = {0.01f, 0.01f, 0.08f},
    .velocity = {0, 0, -9},
    .velocitySpread = {0.35f, 0.35f, 2},
    .startSize = 0.3f,
    .endSize = 0.2f,
    .startColor = Rgb(0x2a7dff, 0.75f),
    .endColor = Rgb(0xff6a1a, 0.4f),
};

}  // namespace

void AddNitroFlames(Object& car, const std::vector<vec3>& exhausts) {
    Object& flames = car.CreateChild(game::CarEffects::kFlames);
    flames.setShown(false);
    for (const vec3& exhaust : exhausts) {
        for (const float side : {-1.0f, 1.0f}) {
            Object& flame = flames.CreateChild("Flame");
            // One listed exhaust yields two flames by flipping x: {0.5, 0.3, -2.2} gives x -0.5
            // and 0.5, both at z -2.35, which is half the 0.3 start size further back.
            flame.setLocalPosition({side * exhaust.x, exhaust.y, exhaust.z - kFlame.startSize / 2});
            flame.Add<ParticleEmitter>(kFlame);
        }
    }
}

}  // namespace content
