#include "game/ui/tips/mirror_tip.h"

#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/user_info.h"

namespace game {

void MirrorTip::OnFrame() {
    if (!mirrorToggle) object().Destroy();
}

void MirrorTip::Answer(bool mirrorOn) {
    UIAniTween& slide = *object().Get<UIAniTween>();
    // A second answer during the slide could switch the toggle on again, which would ask anew.
    if (slide.curUIAniState == UIAniTween::UIAniState::DESTROY) return;
    mirrorToggle->setIsOn(mirrorOn);
    store().SetInt(UserInfo::MIRROR, mirrorOn);
    slide.DestroyWindow();
}

}  // namespace game
