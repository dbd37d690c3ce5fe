#pragma once

#include <string>

#include "game/core/game_inst.h"

namespace game {

class UIManager : public DataInst<UIManager> {
public:
    /// Places a copy of the template "UI/" + `uiName` under the menu's interface, or else under the race's.
    static Object& CreateUI(const std::string& uiName);
};

}  // namespace game
