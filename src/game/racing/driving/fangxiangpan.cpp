#include "game/racing/driving/fangxiangpan.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace game {

using namespace engine;

namespace {

/// A finger that turns farther than the first angle loses the wheel, and picks it up again beyond the second.
constexpr float kSlipDegrees = 80;
constexpr float kRegripDegrees = 70;
constexpr float kSpringRate = 10;
/// Keys have no half measures, so they stop short of the lock.
constexpr float kKeyDegrees = 36;

}  // namespace

void Fangxiangpan::Reset() {
    LetGo();
    fangxiangpanZ = 0;
}

void Fangxiangpan::LetGo() {
    drag = youxianzhi = zuoxianzhi = false;
}

float Fangxiangpan::GetAngle(const Pointer& pointer) const {
    const vec2 local = parentRect->ScreenToLocal(pointer.position);
    return Degrees(std::atan2(local.x, local.y));
}

void Fangxiangpan::OnBeginDrag(const Pointer& pointer) {
    drag = true;
    originAngle = GetAngle(pointer);
    selfAngle1 = fangxiangpanZ;
}

void Fangxiangpan::OnDrag(const Pointer& pointer) {
    if (!drag) return;
    const float currentAngle = GetAngle(pointer);
    // The finger's angle jumps by a full turn at the bottom of the wheel, where thumbs often are.
    const float wanted = std::remainder(originAngle - currentAngle, 360.0f) + selfAngle1;
    if (wanted > kSlipDegrees) {
        youxianzhi = true;
    } else if (wanted < -kSlipDegrees) {
        zuoxianzhi = true;
    } else {
        if (wanted <= -kRegripDegrees) zuoxianzhi = false;
        if (wanted >= kRegripDegrees) youxianzhi = false;
        if (!youxianzhi && !zuoxianzhi) fangxiangpanZ = std::clamp(wanted, -kLockDegrees, kLockDegrees);
    }
}

void Fangxiangpan::OnFrame() {
    const int keys = input().KeyHeld(Key::Left) - input().KeyHeld(Key::Right);
    if (!drag) Ease(fangxiangpanZ, keys * kKeyDegrees, kSpringRate * deltaTime());
    object().setLocalAngles({0, 0, fangxiangpanZ});
}

}  // namespace game
