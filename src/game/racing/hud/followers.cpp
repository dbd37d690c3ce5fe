#include "game/racing/hud/followers.h"

#include "engine/render/camera.h"
#include "game/racing/driving/car_manager.h"

namespace game {

void MatchUITip::OnStart() {
    posX = object().localPosition().x;
    posY = object().localPosition().y;
}

void MatchUITip::OnFrame() {
    const float carX = car->position().x;
    object().setLocalPosition({posX + 3 * carX, posY - carManager->speed / 10, 0});
    object().setLocalAngles({0, 0, 0.5f * carX});
}

void CarTip::OnStart() {
    cameraTrans = engine::Camera::Main()->object();
    posX = object().localPosition().x;
    posY = object().localPosition().y;
}

void CarTip::OnFrame() {
    const engine::vec3 eye = cameraTrans->position();
    object().setLocalPosition({posX + 3 * eye.x, posY - 5 * eye.y, 0});
}

}  // namespace game
