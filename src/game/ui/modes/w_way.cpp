/*
 * Lets the player pick a one-way or a two-way road, records the pick in the loading manager and
 * opens the scene choice. The two-way road is gated by level: OnShow displays the lock and
 * ClickRoad enforces it, both through the same test.
 */
#include "game/ui/modes/w_way.h"

#include "game/core/language/get_language.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"
#include "game/ui/modes/w_choose_scene.h"
#include "game/ui/tips/w_tip_text.h"

namespace game::inline Kelpra::inline Example {
namespace {

constexpr vec2 kTipOffset{-700, 200};

// A player at exactly shuangxiangLv is let in.
bool TwoWayLocked() {
    return UserInfo::lv() < UserInfo::shuangxiangLv;
}

}  // namespace

void W_Way::InitUI() {
    CloseOnClick(object().Get<Button>());
    OnClick(OneWayButton, [this] { ClickRoad(false); });
    OnClick(TwoWayButton, [this] { ClickRoad(true); });
}

void W_Way::OnShow() {
    TwoWayLockImage->setShown(TwoWayLocked());
    lvTipText->setText(GetLanguage::Format(TextKey::requiresLv, {std::to_string(UserInfo::shuangxiangLv)}));
}

void W_Way::ClickRoad(bool isNixing) {
    // The locked button still takes clicks. It opens a tip placed relative to itself, and this
    // panel stays open with the road choice unchanged.
    if (isNixing && TwoWayLocked()) {
        W_TipText& tip = *UIMgr::OpenPanel<W_TipText>();
        tip.TipImage->rect().setAnchoredPosition(TwoWayButton->rect().anchoredPosition() + kTipOffset);
        return tip.SetTip(W_TipText::TipType::RequiresLv, UserInfo::shuangxiangLv);
    }
    CloseSelf();
    W_Screen::Play();
    W_DownUI::SlideOut();
    LoadingManager::Inst()->OpenPanel<W_ChooseScene>();
    LoadingManager::Inst()->isNixing = isNixing;
}

}  // namespace game::inline Kelpra::inline Example
