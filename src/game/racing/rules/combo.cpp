/*
 * Keeps a multiplier alive on a draining life bar. An overtake sets the count, then the life to 1;
 * Decay drains it, and at 0 setComboTime hides the display and resets the count.
 */
#include "game/racing/rules/combo.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/get_config.h"
#include "game/racing/flow/race_hud.h"
#include "game/racing/race_mode.h"
#include "game/racing/rules/score_collider.h"

namespace game {

namespace {

/// A combo outlives its last overtake by 2.5 s.
constexpr float kDecayPerSecond = 0.4f;

void FillPopup(const Object& popup, int points) {
    popup.Get<Text>()->setText(fmt::format("+{}", points));
    // 150 points show as "+150" and "+1.5s".
    popup.child(0).Get<Text>()->setText(fmt::format("+{:g}s", points / ScoreCollider::kPointsPerSecond));
}

}  // namespace

void Combo::Start() {
    hud_.comboObj->setShown(false);
    for (const auto* side : {&hud_.leftTips, &hud_.rightTips}) {
        for (const auto& popup : *side) {
            FillPopup(*popup, RaceCar().score);
            popup->child(0).setShown(ClockCountsDown());
        }
    }
}

void Combo::Decay() {
    // The guard lets the reset at the end of a combo run once instead of in every idle frame.
    if (_mEnerge > 0) setComboTime(_mEnerge - kDecayPerSecond * deltaTime());
}

void Combo::setComboTime(float life) {
    _mEnerge = life;
    hud_.comboImage->setFillAmount(life);
    if (life > 0) return;
    hud_.comboObj->setShown(false);
    setComboCount(0);
}

void Combo::setComboCount(int count) {
    _mComboCount = count;
    hud_.comboText->setText(fmt::format("X{}", count));
    if (count == 1) hud_.comboObj->setShown(true);
}

void Combo::SetScoreTip(bool isRight) {
    // A popup that is still shown counts as busy. The new count must be set before this call, as
    // the points are worked out from it.
    for (const auto& popup : isRight ? hud_.rightTips : hud_.leftTips) {
        if (popup->shown()) continue;
        FillPopup(*popup, RaceCar().score * _mComboCount);
        popup->setShown(true);
        return;
    }
}

}  // namespace game
