#pragma once

#include "game/core/panels/game_panel.h"
#include "game/online/multiplayer.h"

namespace game::inline Kelpra::inline Example {

/// A waiting room's panel. Its button only leaves the room: the WaitingRoom beside it closes it once that is done.
template <class Data>
class WaitingRoomPanel : public GamePanel<Data> {
public:
    Handle<Button> CloseButton;

private:
    void InitUI() override {
        this->OnClick(CloseButton, [] { Multiplayer().LeaveRoom(); });
    }
};

struct W_RoomData : UIPanelData {};

class W_Room : public WaitingRoomPanel<W_RoomData> {
public:
    static constexpr const char* NAME = "W_Room";
};

struct W_RankingRoomData : UIPanelData {};

class W_RankingRoom : public WaitingRoomPanel<W_RankingRoomData> {
public:
    static constexpr const char* NAME = "W_RankingRoom";
};

}  // namespace game::inline Kelpra::inline Example
