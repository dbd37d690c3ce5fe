/*
 * Moves a window between its off-screen and resting positions as a small state machine. OnStart
 * settles the path and places the window, and OnFrame then moves it one step toward the target of
 * the current state. Arrival sets STOP before the window is hidden or destroyed, so that happens
 * once.
 */
#include "game/core/helpers/ui_ani_tween.h"

#include "engine/core/time.h"
#include "game/core/sound_manager.h"

namespace game {
namespace {

constexpr float kSlideUnitsPerSecond = 7000;
constexpr float kOffScreenUnits = 2000;
constexpr float kRestTolerance = 0.01f;
constexpr float kExitTolerance = 0.05f;

}  // namespace

void UIAniTween::OnStart() {
    speed = kSlideUnitsPerSecond;
    if (initPos.y == 0) {
        initPos = {kOffScreenUnits, 0, 0};
        startPos = {};
        endPos = {-kOffScreenUnits, 0, 0};
    }
    Init();
}

void UIAniTween::Init() {
    myTrans = UiRect::Of(object());
    myTrans->setAnchoredPosition(initPos);
    SetUIAniState(UIAniState::SART);
}

void UIAniTween::CloseWindow(bool isSound) {
    if (isSound) SoundManager::Click();
    SetUIAniState(UIAniState::END);
}

void UIAniTween::OnFrame() {
    switch (curUIAniState) {
        case UIAniState::SART: SlideTo(startPos, kRestTolerance); break;
        case UIAniState::END:
            // The window is left in STOP at endPos, and Init() is what puts it back at initPos to
            // slide in again.
            if (SlideTo(endPos, kExitTolerance)) setShown(false);
            break;
        case UIAniState::DESTROY:
            if (SlideTo(endPos, kExitTolerance)) object().Destroy();
            break;
        case UIAniState::STOP: break;
    }
}

bool UIAniTween::SlideTo(vec2 target, float tolerance) {
    // Scaling by deltaTime() makes the speed independent of the frame rate. At 7000 units a
    // second, a frame of 1/30 s covers about 233, so the 2000 units to the resting place take
    // about nine frames.
    myTrans->setAnchoredPosition(MoveToward(myTrans->anchoredPosition(), target, speed * deltaTime()));
    if (glm::distance(myTrans->anchoredPosition(), target) > tolerance) return false;
    SetUIAniState(UIAniState::STOP);
    return true;
}

}  // namespace game
