#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_PauseData : UIPanelData {};

/// Stands over a paused race. Each of its buttons closes it.
class W_Pause : public GamePanel<W_PauseData> {
public:
    static constexpr const char* NAME = "W_Pause";

    Handle<Button> homeButton, optionsButton, restartButton, continueButton;

    void SetHome();
    void SetOptions();
    void SetRestart();
    void SetContinue();

protected:
    void InitUI() override;
    void OnShow() override;
};

}  // namespace game::inline Kelpra::inline Example
