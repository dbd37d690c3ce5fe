#pragma once

#include "engine/core/object.h"

// HUD pieces that drift a little with the race, so that they seem to hang in the car.
namespace game {

class CarManager;

/// Slides and tips with `car`, and sinks with speed.
class MatchUITip : public engine::Component {
public:
    engine::Handle<engine::Object> car;
    engine::Handle<CarManager> carManager;

private:
    void OnStart() override;
    void OnFrame() override;

    float posX = 0, posY = 0;
};

/// Shifts with the camera that was in use when it started.
class CarTip : public engine::Component {
private:
    void OnStart() override;
    void OnFrame() override;

    engine::Handle<engine::Object> cameraTrans;
    float posX = 0, posY = 0;
};

}  // namespace game
