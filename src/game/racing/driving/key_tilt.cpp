#include "game/racing/driving/key_tilt.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/racing/driving/car_manager.h"

namespace game {

namespace {

constexpr float kFullTilt = 0.99f * CarManager::kTiltRange;
/// In g a second: from level to full tilt in a tenth of a second.
constexpr float kLeanSpeed = 2;

}  // namespace

void KeyTilt::OnFrame() {
    const int keys = input().KeyHeld(Key::Right) - input().KeyHeld(Key::Left);
    Lean(MoveToward(tilt_, keys * kFullTilt, kLeanSpeed * deltaTime()));
}

void KeyTilt::Lean(float tilt) {
    // At rest it leaves a real accelerometer alone.
    if (tilt == 0 && tilt_ == 0) return;
    tilt_ = tilt;
    vec3 acceleration = input().acceleration();
    acceleration.x = tilt;
    input().setAcceleration(acceleration);
}

}  // namespace game
