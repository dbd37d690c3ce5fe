/*
 * Fills the nitro bar while the race runs, waits at full until Fire, then drains it to zero and
 * starts again. The burn flag and the full flag change through their setters, which return early
 * when nothing changes and otherwise update sound, HUD and blur. Start must come first, since it
 * supplies the bars and the colour used later.
 */
#include "game/racing/driving/nitro.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/racing/effects/image_set_color.h"
#include "game/racing/effects/motion_blur_alpha.h"
#include "game/racing/flow/match_ui_manger.h"

namespace game {

namespace {

// In bars a second. The bar goes on filling while it burns.
constexpr float kFillRate = 0.05f;
constexpr float kBurnRate = 0.2f;

/// The view may have changed during the burn. The one in use fades; the others would not until they are used again.
void ClearBlur() {
    for (const auto& rig : MatchUIManger::Inst()->cameras()) {
        for (const auto& blur : rig->GetBelow<MotionBlurAlpha>(Reach::All)) {
            blur->wantCount = 0;
            if (!rig->shown()) blur->setEnabled(false);
        }
    }
}

}  // namespace

void Nitro::Start() {
    danqiTiao = MatchUIManger::Inst()->danqitiao;
    // Kept as a copy because the tint's own colour fades toward black after each firing, and
    // SetCameraEft has to restore it.
    defultColor = UserInfo::GetCamera()->object().Get<ImageSetColor>()->color;
}

void Nitro::Update() {
    // A full bar stands still until it is fired. Fire clears this flag, and only then can the bar
    // drain.
    if (_mIsDanqi) return;
    danqitiaoAmount = Clamp01(danqitiaoAmount + (kFillRate - (_mIsDanqiShootig ? kBurnRate : 0)) * deltaTime());
    if (_mIsDanqiShootig) {
        if (danqitiaoAmount == 0) setIsDanqiShootig(false);
    } else if (danqitiaoAmount == 1) {
        setIsDanqi(true);
    }
    ShowAmount();
}

void Nitro::Fire() {
    if (!_mIsDanqi) return;
    SetCameraEft(true);
    setIsDanqi(false);
}

void Nitro::SetCameraEft(bool on) {
    if (!on) return;
    setIsDanqiShootig(true);

    const Object& camera = UserInfo::GetCamera()->object();
    ImageSetColor& tint = *camera.Get<ImageSetColor>();
    tint.setEnabled(true);
    tint.color = defultColor;
    tint.accumOrig = 0.2f;
    tint.times = 0;

    MotionBlurAlpha& blur = *camera.Get<MotionBlurAlpha>();
    blur.setEnabled(true);
    blur.wantCount = 1;
}

void Nitro::setIsDanqiShootig(bool burning) {
    // Contacts call this with false even when nothing burns; returning here keeps them from
    // emptying a bar that is still filling.
    if (std::exchange(_mIsDanqiShootig, burning) == burning) return;
    if (!burning) {
        setIsDanqi(false);
        danqitiaoAmount = 0;
        ShowAmount();
        ClearBlur();
    }
    SoundManager::Play(burning ? SoundManager::AudioClips::danqiStart : SoundManager::AudioClips::danqiEnd);
}

void Nitro::setIsDanqi(bool full) {
    if (std::exchange(_mIsDanqi, full) == full) return;
    const RaceHud& hud = *MatchUIManger::Inst();
    for (const auto& bar : danqiTiao) bar->setColor(full ? defultColor : kWhite);
    for (const auto& button : hud.danqiImages) button->setSprite(hud.danqiSprites.at(full ? 0 : 1));
}

void Nitro::ShowAmount() const {
    for (const auto& bar : danqiTiao) bar->setFillAmount(danqitiaoAmount);
}

}  // namespace game
