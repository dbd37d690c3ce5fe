/*
 * Turns the car's speed into a gear number and a needle angle. Start() must run before Update(),
 * since it takes the gear count, gear width and cockpit ratio from the car's row.
 */
#include "game/racing/hud/rev_counter.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/core/config/get_config.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/race_hud.h"
#include "game/racing/race_mode.h"

namespace game {

namespace {

constexpr float kIdleDegrees = -25;
constexpr float kRedLineDegrees = -210;
/// The tremble's step is meant for frames of this rate; unscaled, it would grow with the frame rate.
constexpr float kTrembleStepsPerSecond = 60;

}  // namespace

void RevCounter::Start() {
    const CarConfig& car = RaceCar();
    gear = car.gear;
    // With `thdDang` 240 and 6 gears a gear is 40 wide. A speed of 100 then shows gear 3, and the
    // needle aims at 20 / 40 of -210, which is -105.
    everySpeed = static_cast<float>(car.thdDang) / gear;
    upAngle = car.upAngle;
}

void RevCounter::Update(const CarManager& car, RaceHud& hud) {
    const float dt = deltaTime();
    const int curGear = static_cast<int>(car.speed / everySpeed);
    hud.dangweiText->setText(std::to_string(std::min(curGear + 1, gear)));

    if (car.isYoumen && !car.isShache) {
        // At 240 the division gives 6, one past the last gear. The remainder would be 0 and drop
        // the needle, so it trembles about its last target instead.
        if (curGear == gear) {
            sin += 20 * dt;
            speedAngle += std::sin(sin) * kTrembleStepsPerSecond * dt;
        } else {
            speedAngle = std::fmod(car.speed, everySpeed) / everySpeed * kRedLineDegrees;
        }
        Ease(curAngles, speedAngle, 2 * dt);
    } else {
        // Braking eases the needle back at ten times the rate of coasting.
        Ease(curAngles, kIdleDegrees, car.isShache ? dt : 0.1f * dt);
    }

    hud.zhizhen->setLocalAngles({0, 0, curAngles});
    if (car.upMove) car.upMove->setLocalAngles({0, 0, curAngles / upAngle});
}

}  // namespace game
