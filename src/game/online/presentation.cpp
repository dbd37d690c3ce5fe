/*
 * Shows a room's scene, match type and road as sprites, and opens the tip for a lost connection.
 */
#include "game/online/presentation.h"

#include "engine/ui/image.h"
#include "game/core/language/get_language.h"
#include "game/core/user_info.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/tips/w_tip_text.h"

namespace game {

void RoomPictures::ShowPictures(std::optional<int> sceneID, std::optional<int> networkMode,
                                std::optional<bool> isNixing) const {
    if (sceneID) sceneImage->setSprite(UserInfo::GetSceneSprite(std::to_string(*sceneID)));
    if (networkMode) modeImage->setSprite(MainUIManager::inst->networkModeSprites.at(*networkMode));
    // The flag itself is the index: false picks entry 0 and true picks entry 1. An absent value is
    // not the same as false and changes nothing.
    if (isNixing) directImage->setSprite(MainUIManager::inst->lubiao.at(*isNixing));
}

void ShowDisconnectedTip() {
    UIMgr::OpenPanel<W_TipText>()->TipText->setText(GetLanguage::GetLanguageString(TextKey::disconnected));
}

}  // namespace game
