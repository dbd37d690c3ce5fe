/*
 * Masks the menu for a moment while its panels change, and blocks touches meanwhile. Two things
 * are tracked separately: isClick tells whether the mask is fully open, and holds_ counts the
 * touch holds still running. InTransition reports true while either is pending. SetScreen chains
 * the tweens through their completion callbacks, with the mask and the shade on channels of their
 * own because they run side by side.
 */
#include "game/ui/frame/w_screen.h"

#include "engine/host/host.h"
#include "engine/motion/tween.h"
#include "game/core/loading_manager.h"
#include "game/core/panels/ui_mgr.h"

namespace game::inline Kelpra::inline Example {
namespace {

constexpr const char* kMask = "_MaskCull";
constexpr const char* kShade = "_WhiteColor";

constexpr int kSlitHalfWidthPixels = 45;
constexpr int kSlitHalfHeightPixels = 350;

vec4 WholeScreen() {
    return {vec2(0), host().screenSize()};
}

vec4 Slit(int halfHeight) {
    const ivec2 centre = host().screenSize() / 2;
    const ivec2 half(kSlitHalfWidthPixels, halfHeight);
    return {centre - half, centre + half};
}

}  // namespace

void W_Screen::Play() {
    if (const auto screen = UIMgr::GetPanel<W_Screen>()) screen->SetScreen();
}

void W_Screen::HoldTouches() {
    const auto screen = UIMgr::GetPanel<W_Screen>();
    if (!screen) return;
    // Holds may overlap, so they are counted. If a second one starts before the first ends, the
    // first callback brings the count from 2 to 1 and the shield stays on; the second brings it to
    // 0 and lifts it.
    ++screen->holds_;
    screen->shield_->setEnabled(true);
    screen->After(LoadingManager::kPanelDelaySeconds, [screen] { screen->shield_->setEnabled(--screen->holds_ > 0); });
}

bool W_Screen::InTransition() {
    const auto screen = UIMgr::GetPanel<W_Screen>();
    return screen && (!screen->isClick || screen->holds_ > 0);
}

// Between wipes the image is hidden, so it costs nothing and a window that is resized meanwhile is not masked.
void W_Screen::InitUI() {
    material = ScreenEft->material;
    material->SetVector(kMask, WholeScreen());
    material->SetColor(kShade, kClear);
    ScreenEft->setShown(false);
    shield_ = object().Add<PointerHandler>();
    shield_->setEnabled(false);
}

void W_Screen::SetScreen() {
    // A fresh wipe starts from the present screen size, which may have changed since the last one.
    // A wipe that interrupts another keeps the mask where it is, so the picture doesn't jump open.
    if (isClick) material->SetVector(kMask, WholeScreen());
    isClick = false;
    HoldTouches();
    material->SetColor(kShade, kClear);
    ScreenEft->setShown(true);

    // The mask closes by 0.2 s, reaches the slit at 0.3 s and is fully open at 0.45 s. The shade
    // is gone at 0.6 s, and the image is then hidden, unless isClick is false because the mask
    // isn't open.
    TweenShade(1, 0.2f, 0, nullptr);
    TweenMask(Slit(0), 0.2f, 0, [this] {
        TweenShade(0, 0.3f, 0.1f, [this] { ScreenEft->setShown(!isClick); });
        TweenMask(Slit(kSlitHalfHeightPixels), 0.1f, 0,
                  [this] { TweenMask(WholeScreen(), 0.1f, 0.05f, [this] { isClick = true; }); });
    });
}

void W_Screen::TweenMask(vec4 target, float seconds, float delay, std::function<void()> then) {
    TweenTo(
        *this, [this] { return material->GetVector(kMask); }, [this](vec4 mask) { material->SetVector(kMask, mask); },
        target, {.seconds = seconds, .delay = delay, .onComplete = std::move(then), .channel = kMask});
}

void W_Screen::TweenShade(float alpha, float seconds, float delay, std::function<void()> then) {
    TweenTo(
        *this, [this] { return material->GetColor(kShade); },
        [this](Color shade) { material->SetColor(kShade, shade); }, kClear.WithAlpha(alpha),
        {.seconds = seconds, .delay = delay, .onComplete = std::move(then), .channel = kShade});
}

}  // namespace game::inline Kelpra::inline Example
