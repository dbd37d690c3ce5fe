#pragma once

#include "engine/ui/button.h"
#include "game/core/language/language_text.h"
#include "game/online/rooms/waiting_room.h"

namespace game {

/// The waiting room of custom rooms and quick matches. The others declare themselves ready; the master client starts
/// the race and may remove players. A full room of ready players starts by itself.
class RoomManager : public WaitingRoom {
public:
    static inline Handle<RoomManager> inst;
    static Handle<RoomManager> GetInst() { return inst; }

    /// The master client's play button, which is everybody else's ready button. Set by the template.
    Handle<Button> readyButton;
    Handle<LanguageText> readyButtonText;

    void SetPlayers() override;
    void ClickPlay();
    void ClickLeavePlayer(const services::Player& player);

    /// That player has pressed its button. Every client decides alike, since all have heard the same things before.
    void OnClickLoadScene(int playerID);

    /// The master client removes that player.
    void OnClickPlayerLeaveRoom(int playerID);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPlayerLeftRoom(const services::PlayerRef& player) override;
    void OnRoomChanged() override;
    void OnLeftRoom() override;

    void ShowPlayer(int index);
};

/// On the kick button of a row.
class LeavePlayer : public Component {
public:
    Handle<RoomManager> roomManager;  ///< Set by the template.
    services::PlayerRef player;

    void ClickLeavePlayer() { roomManager->ClickLeavePlayer(*player); }
};

}  // namespace game
