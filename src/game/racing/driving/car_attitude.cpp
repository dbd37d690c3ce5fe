/*
 * Eases the angles of car, driver and steering wheel toward the targets that CarManager sets. Pose
 * runs in each frame of driving, RollWheels only when the view is not the cockpit's.
 */
#include "game/racing/driving/car_attitude.h"

#include "engine/core/time.h"
#include "game/racing/driving/car_manager.h"

namespace game {

void CarAttitude::Pose(Object& car, bool isHurt) {
    const float dt = deltaTime();
    Ease(curAngleX, angleX, bodyXSpeed * dt);
    Ease(curAngleY, turn.angleY, dt);
    Ease(carCurAngleY, turn.carAngleY, 2 * dt);
    Ease(carCurAngleZ, turn.carAngleZ, 5 * dt);
    Ease(fangxiangpanCurAngleY, turn.fangxiangpanAngleY, 3 * dt);

    car.setLocalAngles({0, carCurAngleY, 0});
    // The angles above go on easing during a scrape, so the body resumes from up-to-date values
    // afterwards.
    if (!isHurt) body->setLocalAngles({2 * curAngleX, curAngleY, carCurAngleZ});
    carFangxiangpan->setLocalAngles({0, fangxiangpanCurAngleY, 0});
}

void CarAttitude::RollWheels(float speed) {
    const float dt = deltaTime();
    for (const auto& wheel : frontWheels) {
        wheelRotationX = CarManager::ClampAngle(wheelRotationX + 10 * speed * dt);
        // The front wheels steer toward twice the car's yaw target.
        Ease(wheelRotationY, 2 * CarManager::ClampAngle(turn.carAngleY), 3 * dt);
        wheel->setLocalAngles({wheelRotationX, wheelRotationY, 0});
    }
}

}  // namespace game
