/*
 * Leads from the career panel back to the modes or on to the garage, closing the panel after a
 * short delay.
 */
#include "game/ui/career/w_career.h"

#include "game/core/config/cars_config.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"
#include "game/ui/garage/w_main.h"

namespace game::inline Kelpra::inline Example {

void W_Career::InitUI() {
    OnClick(CloseButton, [this] { BackToModes(); });
    OnClick(CarImage, [this] { GoToGarage(); });
}

void W_Career::OnShow() {
    CarImage->image()->setSprite(UserInfo::GetCarSprite(std::to_string(LoadingManager::Inst()->carConfig()->ID)));
}

void W_Career::BackToModes() {
    W_Screen::Play();
    // The bar slides back only once the panel has closed, while GoToGarage starts that at once.
    After(LoadingManager::kPanelDelaySeconds, [this] {
        CloseSelf();
        W_DownUI::SlideBack();
    });
}

void W_Career::GoToGarage() {
    W_Screen::HoldTouches();
    W_DownUI::SlideBack();
    After(LoadingManager::kPanelDelaySeconds, [this] {
        CloseSelf();
        // The bar must be open here; MainUIManager::OnCreate opens it with the menu.
        W_DownUI& bar = *UIMgr::GetPanel<W_DownUI>();
        bar.SetDownButton(bar.CarportButton, W_Main::NAME);
    });
}

}  // namespace game::inline Kelpra::inline Example
