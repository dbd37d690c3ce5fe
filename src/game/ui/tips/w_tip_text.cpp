/*
 * Shows a short notice by tweening the fill of its image from empty to full, and tweens it back to
 * empty before closing. Both directions go through TweenFill, which starts from the current fill.
 */
#include "game/ui/tips/w_tip_text.h"

#include "engine/motion/tween.h"
#include "game/core/language/get_language.h"

namespace game::inline Kelpra::inline Example {
namespace {

constexpr float kGrowSeconds = 0.3f;

}  // namespace

void W_TipText::InitUI() {
    // The panel closes only once the tween completes; closing at the tap would cut the shrinking
    // off.
    OnClick(object().Get<Button>(), [this] { TweenFill(0, [this] { CloseSelf(); }); });
}

void W_TipText::OnShow() {
    TipImage->setFillAmount(0);
    TweenFill(1, nullptr);
}

void W_TipText::SetTip(TipType tipType, int lv) {
    mData.tipType = tipType;
    switch (tipType) {
        case TipType::NoCoin: return TipText->setText(GetLanguage::GetLanguageString(TextKey::noGold));
        case TipType::NoLv: return TipText->setText(GetLanguage::GetLanguageString(TextKey::noLV));
        // The only kind that reads lv.
        case TipType::RequiresLv:
            return TipText->setText(GetLanguage::Format(TextKey::requiresLv, {std::to_string(lv)}));
    }
}

void W_TipText::TweenFill(float amount, std::function<void()> then) {
    TweenTo(
        *this, [this] { return TipImage->fillAmount(); }, [this](float fill) { TipImage->setFillAmount(fill); }, amount,
        {.seconds = kGrowSeconds, .onComplete = std::move(then), .channel = "fill"});
}

}  // namespace game::inline Kelpra::inline Example
