#include "game/racing/traffic/ai_car.h"

#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/user_info.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/units.h"

namespace game {

namespace {

/// Oncoming cars close in at only this share of the two speeds, which leaves time to dodge.
constexpr float kOncomingShare = 0.7f;

// Where a car leaves the race, in world units from the player's.
constexpr float kRearLimit = -10;
constexpr float kRearLimitWithMirrors = -100;
constexpr float kFrontLimit = 390;

}  // namespace

void AICar::OnStart() {
    carManager = CarManager::Inst();
    matchUI = MatchUIManger::Inst();
    isMirror = UserInfo::mirrorOn();
}

void AICar::SetInit(bool oncoming) {
    isNixing = oncoming;
    object().setLocalAngles({0, oncoming ? 180 : 0, 0});
    // Online, every client has to come to the same speed by itself.
    defaultSpeed =
        IsOnline() ? (defaultSpeeds.x + defaultSpeeds.y) / 2 : gameRandom().Float(defaultSpeeds.x, defaultSpeeds.y);
    isTouch = false;
    nearestZ_.reset();
    shuangshan->setShown(false);
}

float AICar::Drift(float own, bool oncoming, float player) {
    return kUnitsPerKmh * (oncoming ? -kOncomingShare * std::abs(own + player) : own - player);
}

void AICar::OnFrame() {
    if (!matchUI->isPause()) Drive(/*pullsAway=*/matchUI->isTimeStop);
}

void AICar::Drive(bool pullsAway) {
    const float player = carManager->speed;
    const float speed = pullsAway ? (isNixing ? -1 : 1) * kUnitsPerKmh * std::abs(defaultSpeed - player)
                                  : Drift(defaultSpeed, isNixing, player);
    vec3 position = object().position() + vec3(0, 0, speed * deltaTime());
    if (nearestZ_) position.z = std::max(position.z, *nearestZ_);
    object().setPosition(position);
}

// After the physics, so that a slow frame cannot carry a car past the player and away before it is counted.
void AICar::OnLateFrame() {
    const float z = object().position().z;
    const bool leftBehind = z <= (isMirror ? kRearLimitWithMirrors : kRearLimit);
    if (leftBehind || (z > kFrontLimit && !IsOnline())) UserInfo::AISpawnPool()->Despawn(object());
}

}  // namespace game
