/*
 * Places new interface objects under the controller of the scene that is running.
 */
#include "game/core/helpers/ui_manager.h"

#include "game/racing/flow/match_ui_manger.h"
#include "game/ui/frame/main_ui_manager.h"

namespace game {

// The menu's controller is preferred. One of the two must already exist when this is called.
Object& UIManager::SceneInterface() {
    return MainUIManager::inst ? MainUIManager::inst->object() : MatchUIManger::Inst()->object();
}

Object& UIManager::CreateUI(const std::string& uiName) {
    return Instantiate("UI/" + uiName, SceneInterface());
}

}  // namespace game
