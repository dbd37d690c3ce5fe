/*
 * Passes what touches a traffic car's solid box on to the AICar above it: the player's layer sets
 * isTouch, other traffic shows shuangshan, which Cheju hides again while braking.
 */
#include "game/racing/traffic/ai_car_body_collider.h"

#include "engine/physics/collider.h"
#include "game/racing/layers.h"
#include "game/racing/traffic/ai_car.h"

namespace game {

engine::Handle<AICar> AICarBodyCollider::aiCar() {
    if (!_mAiCar) _mAiCar = object().GetAbove<AICar>();
    return _mAiCar;
}

void AICarBodyCollider::OnContactBegin(const engine::Contact& contact) {
    const int layer = contact.other.object().layer();
    if (layer == kPlayerLayer) aiCar()->isTouch = true;
    if (layer == kTrafficLayer) aiCar()->shuangshan->setShown(true);
}

}  // namespace game
