/*
 * Lets the player pick a scene and either starts the race there or offers the scene for sale.
 * Ownership is read from the store, both for the locks when the panel is shown and again at each
 * click on scene 2 or 3.
 */
#include "game/ui/modes/w_choose_scene.h"

#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"
#include "game/ui/modes/start_race.h"
#include "game/ui/modes/w_game_mode.h"
#include "game/ui/tips/w_image_tip.h"

namespace game::inline Kelpra::inline Example {
namespace {

// Each scene has its own key, ISBUYSCENE followed by its ID.
bool OwnsScene(int sceneID) {
    return store().GetInt(UserInfo::ISBUYSCENE + std::to_string(sceneID)) != 0;
}

}  // namespace

void W_ChooseScene::InitUI() {
    OnClick(CloseButton, [this] { BackToModes(); });
    // The first scene skips the ownership check and has no lock.
    Scene01Button->onClick.Add(*this, [this] { InScene(1); });
    Scene02Button->onClick.Add(*this, [this] { ClickScene(2); });
    Scene03Button->onClick.Add(*this, [this] { ClickScene(3); });
}

void W_ChooseScene::OnShow() {
    Scene02Lock->setShown(!OwnsScene(2));
    Scene03Lock->setShown(!OwnsScene(3));
}

void W_ChooseScene::ClickScene(int sceneID) {
    if (OwnsScene(sceneID)) return InScene(sceneID);
    W_ImageTip::ShowSceneSale(sceneID, UserInfo::GetSceneSprite(std::to_string(sceneID)));
    SoundManager::Click();
}

void W_ChooseScene::InScene(int sceneID) {
    // StartChosenRace reads sceneName, so it must be set first.
    LoadingManager::Inst()->sceneName = LoadingManager::RaceSceneName(sceneID);
    StartChosenRace();
}

void W_ChooseScene::BackToModes() {
    W_Screen::Play();
    // The change waits until the wipe is under way. Once CloseSelf has been called, the remaining
    // steps use only static functions and none of this panel's members.
    After(LoadingManager::kPanelDelaySeconds, [this] {
        CloseSelf();
        UIMgr::OpenPanel<W_GameMode>();
        W_DownUI::SlideBack();
    });
}

}  // namespace game::inline Kelpra::inline Example
