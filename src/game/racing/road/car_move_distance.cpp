/*
 * While the race runs, slides the marker toward negative z at a fifth of the car's km/h: 100 gives
 * 20 units a second.
 */
#include "game/racing/road/car_move_distance.h"

#include "engine/core/time.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"

namespace game {

void CarMoveDistance::OnFrame() {
    constexpr float kMarkerUnitsPerKmh = 0.2f;
    if (!MatchUIManger::Inst()->isRunning()) return;
    speed = CarManager::Inst()->speed * kMarkerUnitsPerKmh;
    object().Move({0, 0, -speed * engine::deltaTime()});
}

}  // namespace game
