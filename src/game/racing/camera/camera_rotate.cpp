/*
 * Turns touches and the wheel into target angles and a target distance, and eases the camera
 * toward both. Each late frame is a pinch, a drag or idling; then Zoom settles the distance and
 * the position is worked out from the new rotation. TakeUpOrbit has to come first, as it supplies
 * the target object and the starting angles.
 */
#include "game/racing/camera/camera_rotate.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace game {
namespace {

using engine::vec3;

/// The orbit counts frames, each as this many seconds.
constexpr float kTick = 0.02f;
// Multiplied by xSpeed or ySpeed: at 200, a pixel turns the orbit by 0.4 degrees.
constexpr float kDegreesPerPixel = 0.002f;
constexpr float kWheelPerNotch = 0.1f;
/// Left alone, the camera sinks and leans a little, like a photographer's.
constexpr float kIdleSinkDegrees = 4, kIdleRollDegrees = -7.2844f;

// The result has no sign and lies between 0 and 180. The clamp keeps a rounding error just above 1
// from turning acos into NaN.
float DegreesOffAxis(const engine::quat& rotation, vec3 axis) {
    return engine::Degrees(std::acos(std::clamp(glm::dot(axis, rotation * axis), -1.0f, 1.0f)));
}

}  // namespace

float CameraRotate::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CameraRotate::TakeUpOrbit() {
    // Runs on enabling and on start, so a target made the first time is kept.
    if (!targetObject) {
        targetObject = engine::Object::Create("Cam Target");
        targetObject->setPosition(object().position() + object().forward() * averageDistance);
    }
    currentDistance = desiredDistance = averageDistance;
    xDeg = DegreesOffAxis(object().rotation(), {1, 0, 0});
    yDeg = DegreesOffAxis(object().rotation(), {0, 1, 0});
}

void CameraRotate::OnLateFrame() {
    const std::vector<engine::Touch>& touches = engine::input().touches();
    if (touches.size() >= 2) {
        const float oldSpread = glm::distance(oldTouch1, oldTouch2);
        oldTouch1 = touches[0].position;
        oldTouch2 = touches[1].position;
        // The frame in which the second finger lands only records the positions. Measured against
        // those of an earlier pinch, the spread would make the zoom jump.
        if (touches[1].began) return;
        // Spreading the fingers brings the camera nearer: 50 pixels more in a frame of 0.02 s
        // takes 1 off the distance.
        desiredDistance -= (glm::distance(oldTouch1, oldTouch2) - oldSpread) * engine::deltaTime();
    } else if (touches.size() == 1 && !engine::HitTest(touches[0].position)) {
        Drag(touches[0].movement);
    } else {
        Idle();
    }
    Zoom();
    // Comes last, because forward() must already reflect this frame's turn.
    object().setPosition(targetObject->position() - (object().forward() * currentDistance + targetOffset));
}

void CameraRotate::Drag(engine::vec2 movement) {
    xDeg += movement.x * xSpeed * kDegreesPerPixel;
    yDeg = ClampAngle(yDeg - movement.y * ySpeed * kDegreesPerPixel, yMinLimit, yMaxLimit);
    TurnToward({yDeg, xDeg, 0}, zoomDampening * kTick);
    idleTimer = idleSmooth = 0;
}

void CameraRotate::Idle() {
    constexpr float kGathering = 0.005f, kDegreesPerFrame = 0.001f;
    idleTimer += kTick;
    if (idleTimer > rotateOnOff && rotateOnOff > 0) {
        // Builds up slowly, from 0.0001 in the first frame to 1 after some 790 frames. At full
        // strength and an xSpeed of 200 the orbit moves 0.2 degrees per frame.
        idleSmooth = engine::Clamp01(idleSmooth + (idleSmooth + kTick) * kGathering);
        xDeg += idleSmooth * xSpeed * kDegreesPerFrame;
    }
    yDeg = ClampAngle(yDeg, yMinLimit, yMaxLimit);
    // The sink goes into the target only; taken off yDeg itself, it would add up frame after
    // frame.
    TurnToward({yDeg - kIdleSinkDegrees, xDeg, kIdleRollDegrees}, zoomDampening * kTick * 2);
}

void CameraRotate::TurnToward(vec3 angles, float rate) {
    const engine::quat currentRotation = object().rotation(), desiredRotation = engine::FromEuler(angles);
    object().setRotation(engine::MixRotation(currentRotation, desiredRotation, rate));
}

void CameraRotate::Zoom() {
    const float wheel = engine::input().wheelNotches() * kWheelPerNotch;
    // The step grows with the distance: at a zoomSpeed of 40 one notch takes off 8 percent, so 5
    // becomes 4.6.
    desiredDistance -= wheel * kTick * zoomSpeed * std::abs(desiredDistance);
    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    engine::Ease(currentDistance, desiredDistance, zoomDampening * kTick);
}

}  // namespace game
