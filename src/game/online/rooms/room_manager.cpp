/*
 * Passes button presses between the clients of a room and decides when its race starts. ClickPlay
 * and ClickLeavePlayer only send an event to all, the sender included; OnClickLoadScene and
 * OnClickPlayerLeaveRoom carry out what was asked. Whatever changes the list or the ready marks
 * ends in SetPlayers, which redraws the rows and, on the master client, works out anew whether
 * play is allowed.
 */
#include "game/online/rooms/room_manager.h"

#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/lobby/room_options.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/online/pun_turn_manager.h"
#include "game/online/rooms/waiting_room_panels.h"

namespace game {
namespace {

int PlayerCount() {
    return static_cast<int>(CurrentRoom().players().size());
}

// Sends the actor number rather than the player, so a receiver has to look the player up again and
// may find it gone.
void TellAll(std::uint8_t code, const services::Player& about) {
    PunTurnManager::SendMove(code, {{UserInfo::PlayerID, about.actorNumber()}}, services::Receivers::All);
}

}  // namespace

void RoomManager::OnCreate() {
    inst = this;
}

void RoomManager::OnStart() {
    SetPlayers();
    const bool isMaster = Multiplayer().isMasterClient();
    readyButtonText->SetLanguage(isMaster ? TextKey::play : TextKey::ready);
    // Stays off until a later SetPlayers finds more than one player and all of them ready.
    if (isMaster) readyButton->setInteractable(false);
    PunPlayerProp::SetIsReady(LocalPlayer(), false);
    TakeRoom();
}

void RoomManager::SetPlayers() {
    for (int index = 0; index < players->childCount(); ++index) ShowPlayer(index);
    if (!Multiplayer().isMasterClient()) return;

    // ShowPlayer has just marked the master client ready, so what is left to wait for is the
    // others.
    const bool canStart = PlayerCount() > 1 && EveryoneIsReady();
    readyButton->setInteractable(canStart);
    if (canStart && PlayerCount() == MaxPlayers(RoomType::DEFAULT)) ClickPlay();
}

void RoomManager::ShowPlayer(int index) {
    const Object& row = players->child(index);
    const services::PlayerRef player = FillRow(index);
    row.child(kKick).setShown(player && !player->isLocal() && Multiplayer().isMasterClient());
    if (!player) return;

    // Rows follow the player list, so a departure can move players up a row. The button must get
    // its player anew at each redraw, or it would remove the wrong one.
    row.child(kKick).Get<LeavePlayer>()->player = player;
    row.child(kName).Get<Text>()->setColor(RowColor(*player));
    if (player->isMasterClient()) PunPlayerProp::SetIsReady(*player, true);
    Object& status = row.child(kStatus);
    status.setShown(PunPlayerProp::GetIsReady(*player));
    status.Get<LanguageText>()->SetLanguage(player->isMasterClient() ? TextKey::master : TextKey::ready);
}

void RoomManager::ClickPlay() {
    // Marked before the event goes out, because OnClickLoadScene checks the marks when it arrives.
    PunPlayerProp::SetIsReady(LocalPlayer(), true);
    TellAll(PunTurnManager::EvLoadScene, LocalPlayer());
}

void RoomManager::ClickLeavePlayer(const services::Player& player) {
    TellAll(PunTurnManager::EvLeavePlayer, player);
}

void RoomManager::OnClickLoadScene(int playerID) {
    const services::PlayerRef player = CurrentRoom().FindPlayer(playerID);
    if (!player) return;
    if (player->isMasterClient()) {
        // Asked again on arrival, since a player may have left after the press.
        if (PlayerCount() > 1 && EveryoneIsReady()) StartRace();
        return;
    }
    if (player->isLocal()) readyButton->setShown(false);
    SetPlayers();
}

void RoomManager::OnClickPlayerLeaveRoom(int playerID) {
    // Only the named client leaves; the others redraw in OnPlayerLeftRoom.
    if (playerID == LocalPlayer().actorNumber()) Multiplayer().LeaveRoom();
}

void RoomManager::OnPlayerLeftRoom(const services::PlayerRef&) {
    // The last player may have hidden its button by getting ready, and needs it back to play.
    if (PlayerCount() == 1) {
        readyButton->setShown(true);
        readyButtonText->SetLanguage(TextKey::play);
    }
    SetPlayers();
}

// The room closes when its race starts. Whoever is still waiting then came too late for it, and the others would wait
// for that player for ever.
void RoomManager::OnRoomChanged() {
    if (!CurrentRoom().isOpen()) Multiplayer().LeaveRoom();
}

void RoomManager::OnLeftRoom() {
    PunPlayerProp::SetIsReady(LocalPlayer(), false);
    LoadingManager::Inst()->ClosePanel<W_Room>();
    ReturnToLobby(RoomType::DEFAULT);
}

}  // namespace game
