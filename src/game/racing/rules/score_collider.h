#pragma once

#include "engine/core/component.h"

namespace game {

class AICar;
class CarManager;
class MatchUIManger;

/// On the trigger that reaches out to both sides of a traffic car. The player's car leaving it is an overtake.
class ScoreCollider : public engine::Component {
public:
    /// Passing a car that drives the same way scores from this many km/h on.
    static constexpr float kScoringSpeed = 155;
    /// What a point is worth on a clock that counts down.
    static constexpr float kPointsPerSecond = 100;

    /// Set by the template.
    engine::Handle<AICar> aiCar;

private:
    void OnStart() override;
    void OnTriggerEnd(const engine::Contact& contact) override;

    engine::Handle<CarManager> carmanager;
    engine::Handle<MatchUIManger> matchUI;
    /// The points of one overtake before the multiplier.
    int scoreNum = 0;
};

}  // namespace game
