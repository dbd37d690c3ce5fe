#include "game/core/helpers/ui_manager.h"

#include "game/racing/flow/match_ui_manger.h"
#include "game/ui/frame/main_ui_manager.h"

namespace game {

Object& UIManager::CreateUI(const std::string& uiName) {
    Object& parent = MainUIManager::inst ? MainUIManager::inst->object() : MatchUIManger::Inst()->object();
    return Instantiate("UI/" + uiName, parent);
}

}  // namespace game
