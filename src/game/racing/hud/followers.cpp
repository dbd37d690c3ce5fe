/*
 * Shifts HUD pieces around the local position they had at the start. Offsets are added to that
 * stored position, not to the current one, so they do not build up over frames.
 */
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
    // With the car at x = 2 and a speed of 100, the piece moves 6 right and 10 down and tilts by 1
    // degree.
    const float pianyiX = posX + 3 * carX, pianyiY = posY - carManager->speed / 10;
    object().setLocalPosition({pianyiX, pianyiY, 0});
    object().setLocalAngles({0, 0, 0.5f * carX});
}

void CarTip::OnStart() {
    cameraTrans = engine::Camera::Main()->object();
    posX = object().localPosition().x;
    posY = object().localPosition().y;
}

void CarTip::OnFrame() {
    const engine::vec3 eye = cameraTrans->position();
    const float pianyiX = posX + 3 * eye.x, pianyiY = posY - 5 * eye.y;
    object().setLocalPosition({pianyiX, pianyiY, 0});
}

}  // namespace game
