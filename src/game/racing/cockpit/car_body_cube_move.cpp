/*
 * Adds speed times frame time to viewFloat and gives it to the material as the z of _viewdir,
 * jumping from 50 back to -50, which at a speed of 100 happens once a second.
 */
#include "game/racing/cockpit/car_body_cube_move.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/racing/driving/car_manager.h"

namespace game {

void CarBodyCubeMove::OnStart() {
    mat = object().Get<engine::MeshRenderer>()->material;
}

void CarBodyCubeMove::OnFrame() {
    constexpr float kTurningPoint = 50;
    viewFloat += engine::deltaTime() * CarManager::Inst()->speed;
    if (viewFloat >= kTurningPoint) viewFloat = -kTurningPoint;
    mat->SetVector("_viewdir", {0, 0, viewFloat, 0});
}

}  // namespace game
