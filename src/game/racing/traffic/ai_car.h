#pragma once

#include <optional>

#include "engine/core/object.h"

namespace game {

class CarManager;
class MatchUIManger;

/// A traffic car. It moves relative to the player's car, and goes back to its pool when it is out of the race.
class AICar : public engine::Component {
public:
    /// The range of its own speed in km/h, and its hazard lights. Set by the template.
    engine::vec2 defaultSpeeds{50, 80};
    engine::Handle<engine::Object> shuangshan;

    /// Its own speed in km/h.
    float defaultSpeed = 0;
    /// It is oncoming.
    bool isNixing = false;
    /// The player's car has touched it, so passing it scores nothing.
    bool isTouch = false;

    /// Units a second along +z that a car moves in a running race, from its own speed and the player's in km/h.
    static float Drift(float own, bool oncoming, float player);

    /// Readies a car that has just left the pool; nothing of its earlier life remains.
    void SetInit(bool oncoming);
    /// The player's car has run into it and is no longer solid. It is shoved along instead of being driven through.
    void Shove() { nearestZ_ = object().position().z; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    /// One frame's move. Once the race has ended a car pulls away, the way it faces, whatever the two speeds are.
    void Drive(bool pullsAway);

private:
    engine::Handle<CarManager> carManager;
    engine::Handle<MatchUIManger> matchUI;
    bool isMirror = false;
    std::optional<float> nearestZ_;
};

}  // namespace game
