/*
 * Declares the lobby menu, whose buttons lead to a custom room, the room list, a quick or ranked
 * match, or the world room.
 */
#pragma once

#include "game/core/modes.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_CreateOrJoinRoomData : UIPanelData {};

/// The lobby menu, with the five ways into online play.
class W_CreateOrJoinRoom : public GamePanel<W_CreateOrJoinRoomData> {
public:
    static constexpr const char* NAME = "W_CreateOrJoinRoom";

    Handle<Button> CreateRoomButton, FindRoomButton, JoinQuickRoomButton, RankingButton, InWorldButton, CloseButton;

private:
    void InitUI() override;

    // The button handlers are static and take no arguments, so that InitUI can pass them as plain
    // function pointers.
    static void CreateRoom();
    static void JoinRoom();
    static void JoinQuickRoom() { ChooseMatchType(RoomType::DEFAULT); }
    static void InRankingMatch();
    static void InWorldMatch();
    static void ChooseMatchType(RoomType roomType);
};

}  // namespace game::inline Kelpra::inline Example
