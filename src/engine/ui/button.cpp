/*
 * Tracks which pointers hold a button and turns that into press and release events, clicks and a
 * look that springs back after release.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kSpringBackSeconds = 0.12f;

}  // namespace

void Button::OnPointerDown(const Pointer& pointer) {
    setHeldBy(pointer.id, true);
}

void Button::OnPointerUp(const Pointer& pointer) {
    setHeldBy(pointer.id, false);
}

void Button::OnPointerClick(const Pointer&) {
    // Several fingers that press it together make one click.
    if (!held()) Click();
}

void Button::OnDisable() {
    while (held()) setHeldBy(holders_.back(), false);
    releaseTime_ = -1;
}

void Button::setHeldBy(int pointer, bool holds) {
    const bool wasHeld = held();
    // Erasing first keeps a pointer from being listed twice and makes a repeated release harmless.
    std::erase(holders_, pointer);
    if (holds) holders_.push_back(pointer);
    if (held() == wasHeld) return;
    releaseTime_ = gameTime();
    (held() ? onPress : onRelease).Fire();
}

float Button::pressDepth() const {
    // Let go at 10 s, the depth at 10.03 s is 1 - 0.03 / 0.12 = 0.75, and 0 from 10.12 s on.
    return held() ? 1 : Clamp01(1 - static_cast<float>(gameTime() - releaseTime_) / kSpringBackSeconds);
}

void Button::Adjust(Look& look) const {
    Control::Adjust(look);
    look.scale *= Mix(1.0f, pressedScale, pressDepth());
    look.tint = look.tint * Mix(kWhite, pressedTint, pressDepth());
}

}  // namespace engine
