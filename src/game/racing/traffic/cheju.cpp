#include "game/racing/traffic/cheju.h"

#include "engine/physics/physics.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/layers.h"
#include "game/racing/traffic/ai_car.h"
#include "game/racing/traffic/ai_car_body_collider.h"

namespace game {

namespace {

constexpr float kCrawlSpeed = 5;
// Both cars react the more sharply the faster the player comes: these are per second, for each of the player's km/h.
constexpr float kBrakingRate = 0.1f;
constexpr float kEscapePush = 5;

}  // namespace

void Cheju::OnTriggerStay(const Contact& contact) {
    const Object& other = contact.other.object();
    if (other.layer() != kTrafficLayer || other.position().z <= object().position().z) return;
    if (MatchUIManger::Inst()->isPause()) return;

    const float urgency = CarManager::Inst()->speed * Physics::kStepSeconds;
    AICar& aiCar = *object().GetAbove<AICar>();
    Ease(aiCar.defaultSpeed, kCrawlSpeed, kBrakingRate * urgency);
    aiCar.shuangshan->setShown(false);
    if (const auto ahead = other.Get<AICarBodyCollider>()) ahead->aiCar()->defaultSpeed += kEscapePush * urgency;
}

}  // namespace game
