#pragma once

#include "engine/ui/text.h"
#include "game/core/modes.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_GameModeData : UIPanelData {};

/// The choice of career, endless, speed or online play. It stays open under the panels that follow from it.
class W_GameMode : public GamePanel<W_GameModeData> {
public:
    static constexpr const char* NAME = "W_GameMode";

    Handle<Button> CareerButton, EndLessButton, SpeedButton, NetworkButton;
    Handle<Object> EndlessLock, SpeedLock, NetworkLock;
    Handle<Text> endlessLvText, speedLvText, networkLvText;

    void ClickInEndless();
    void ClickInSpeed();
    void ClickNetwork();
    void SetLock(int lockLv, Object& lockObj, Text& lockLvText);

protected:
    void InitUI() override;
    void OnShow() override;

private:
    void ClickCareer();
    void ChooseRoadFor(GAMEMODE mode, int lockLv, vec2 tipOffset);
    void GoOnline();
};

}  // namespace game::inline Kelpra::inline Example
