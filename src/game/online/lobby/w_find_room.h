#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_FindRoomData : UIPanelData {};

/// The panel of the room list, which FindRoom fills.
class W_FindRoom : public GamePanel<W_FindRoomData> {
public:
    static constexpr const char* NAME = "W_FindRoom";

    Handle<Button> CloseButton;

private:
    void InitUI() override;
};

}  // namespace game::inline Kelpra::inline Example
