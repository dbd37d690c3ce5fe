#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace game {

/// The on-screen steering wheel, on the image that it turns. A finger drags it round, or the arrow keys turn it; let
/// go, it springs back.
class Fangxiangpan : public engine::PointerHandler {
public:
    static constexpr float kLockDegrees = 50;

    /// An unturned rectangle whose pivot is the wheel's centre.
    engine::Handle<engine::UiRect> parentRect;
    /// In degrees; positive steers left.
    float fangxiangpanZ = 0;

    /// Centres the wheel and takes it from the finger.
    void Reset();

    bool takesDrags() const override { return true; }
    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnEndDrag(const engine::Pointer&) override { LetGo(); }

private:
    void OnFrame() override;
    void OnDisable() override { LetGo(); }
    void LetGo();
    /// Clockwise from straight up.
    float GetAngle(const engine::Pointer& pointer) const;

    bool drag = false;
    /// The finger's angle and the wheel's when the drag began.
    float originAngle = 0, selfAngle1 = 0;
    /// The finger has gone far past the lock on the positive or the negative side, and the wheel waits for it there.
    bool youxianzhi = false, zuoxianzhi = false;
};

}  // namespace game
