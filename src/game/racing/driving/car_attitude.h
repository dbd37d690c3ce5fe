#pragma once

#include <vector>

#include "engine/core/object.h"

namespace game {

/// How the car and its driver lean with the controls. The driving model sets the targets, in degrees; the parts ease
/// toward them.
struct CarAttitude {
    /// The cockpit's camera rig.
    engine::Handle<engine::Object> body;
    /// The cockpit's steering wheel, and which way round it turns.
    engine::Handle<engine::Object> carFangxiangpan;
    int direct = 1;
    std::vector<engine::Handle<engine::Object>> frontWheels;

    /// The driver's pitch, and how quickly it follows.
    float angleX = 0;
    float bodyXSpeed = 0.5f;

    struct Turn {
        float angleY = 0;              ///< The driver's yaw.
        float carAngleY = 0;           ///< The car's yaw.
        float carAngleZ = 0;           ///< The driver's roll.
        float fangxiangpanAngleY = 0;  ///< The steering wheel.
    } turn;

    /// One frame. A driver who is being shaken by a scrape does not sway.
    void Pose(engine::Object& car, bool isHurt);
    void RollWheels(float speed);

private:
    float curAngleX = 0, curAngleY = 0, carCurAngleY = 0, carCurAngleZ = 0, fangxiangpanCurAngleY = 0;
    float wheelRotationX = 0, wheelRotationY = 0;
};

}  // namespace game
