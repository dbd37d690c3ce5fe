#pragma once

#include "game/core/game_inst.h"

namespace game {

/// Lets the back key dismiss the window on its object, which must also carry a UIAniTween.
class Exit : public Component {
public:
    void ClickCanle();
    /// Quitting is the menu controller's business.
    void ClickExit() {}

protected:
    void OnFrame() override;
};

}  // namespace game
