#pragma once

#include "engine/core/object.h"

namespace game {

/// An orbit camera: a drag turns it, a pinch or the mouse wheel zooms, and left alone it circles slowly by itself.
/// It takes up the orbit from the way its object is turned, which should be a yaw of 0 to 180 degrees.
class CameraRotate : public engine::Component {
public:
    /// Without one, it circles the point `averageDistance` ahead of where it stands.
    engine::Handle<engine::Object> targetObject;
    /// Taken away from the target's position.
    engine::vec3 targetOffset;
    float averageDistance = 5, minDistance = 0.6f, maxDistance = 20;
    float xSpeed = 200, ySpeed = 200;
    int yMinLimit = -80, yMaxLimit = 80;
    int zoomSpeed = 40;
    float zoomDampening = 5;
    /// How long it waits before it circles by itself; 0 is for ever.
    float rotateOnOff = 1;

    /// Takes one whole turn off an angle beyond 360 degrees either way, then holds it to the limits.
    static float ClampAngle(float angle, float min, float max);

private:
    void OnEnable() override { TakeUpOrbit(); }
    void OnStart() override { TakeUpOrbit(); }
    void OnLateFrame() override;

    void TakeUpOrbit();
    void Drag(engine::vec2 movement);
    void Idle();
    void TurnToward(engine::vec3 angles, float rate);
    void Zoom();

    float xDeg = 0, yDeg = 0;
    float currentDistance = 0, desiredDistance = 0;
    float idleTimer = 0, idleSmooth = 0;
    /// Where the two fingers of a pinch were a frame ago.
    engine::vec2 oldTouch1, oldTouch2;
};

}  // namespace game
