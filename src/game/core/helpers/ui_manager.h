#pragma once

#include <string>

#include "game/core/game_inst.h"

namespace game {

class UIManager : public DataInst<UIManager> {
public:
    /// The object of the menu's controller, or else of the race's.
    static Object& SceneInterface();
    /// Places a copy of the template "UI/" + `uiName` under it.
    static Object& CreateUI(const std::string& uiName);
};

}  // namespace game
