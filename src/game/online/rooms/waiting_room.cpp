/*
 * Holds the steps that a waiting room goes through from its description to the loading of the
 * race. TakeRoom copies the room's properties into LoadingManager and ScnenID, and has to run
 * before StartRace, which picks the scene by ScnenID. The players are not stored here: FillRow and
 * EveryoneIsReady read the room's current list at each call.
 */
#include "game/online/rooms/waiting_room.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/online/lobby/connect_tip.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/ui/frame/w_screen.h"

namespace game {
namespace {

// A property that the room lacks gives an empty text, so the diagnostic line just gets shorter.
std::string RoomPropertyText(std::string_view key) {
    const services::PropertyValue* value = CurrentRoom().properties().Find(key);
    return value ? protocol::rooms::ToString(*value) : "";
}

}  // namespace

int WaitingRoom::GetScenID() {
    return PunPlayerProp::GetScenID(CurrentRoom());
}

void WaitingRoom::TakeRoom() {
    const int networkMode = PunPlayerProp::GetNetworkMode(CurrentRoom());
    LoadingManager& context = *LoadingManager::Inst();
    context.networkMode = NetworkMode(networkMode);
    context.isNixing = PunPlayerProp::GetDirect(CurrentRoom());
    ScnenID = GetScenID();

    roomName->setPlainText(CurrentRoom().name());
    ShowPictures(ScnenID, networkMode, context.isNixing);
    test->setPlainText(RoomPropertyText(PunPlayerProp::kModeColumn) + RoomPropertyText(PunPlayerProp::kRankedColumn));
}

services::PlayerRef WaitingRoom::FillRow(int index) const {
    const Object& row = players->child(index);
    const std::vector<services::PlayerRef>& present = CurrentRoom().players();
    // The row number is the place in the player list. With two players, rows 0 and 1 are filled
    // and row 2 gets null.
    const services::PlayerRef player = std::size_t(index) < present.size() ? present[index] : nullptr;

    row.child(kName).Get<Text>()->setPlainText(player ? player->nickName() : "");
    row.child(kCar).setShown(player != nullptr);
    if (player) {
        row.child(kCar).Get<Image>()->setSprite(
            UserInfo::GetCarSprite(std::to_string(PunPlayerProp::GetCarID(*player))));
    } else {
        // Hidden only for an empty row; for a taken one the caller decides, as
        // RoomManager::ShowPlayer does.
        row.child(kStatus).setShown(false);
    }
    return player;
}

// Also true for an empty list, so callers that need opponents must check the number of players
// themselves.
bool WaitingRoom::EveryoneIsReady() {
    const std::vector<services::PlayerRef>& present = CurrentRoom().players();
    return std::all_of(present.begin(), present.end(), [](const auto& p) { return PunPlayerProp::GetIsReady(*p); });
}

void WaitingRoom::StartRace() {
    SoundManager::Play(SoundManager::AudioClips::startGame);
    SoundManager::Inst()->backGroundAudioSource->Stop();
    LoadingManager::Inst()->SetLoading(true);
    // Done by each client that starts, not only by the master client.
    CurrentRoom().setIsOpen(false);
    UserInfo::CloseAllUI();
    // Without an earlier TakeRoom this would be the default road, 1.
    LoadSceneOnline(LoadingManager::RaceSceneName(ScnenID));
}

void WaitingRoom::ReturnToLobby(RoomType roomType) {
    Multiplayer().JoinLobby();
    ConnectTip::Open(roomType);
    W_Screen::Play();
}

void WaitingRoom::OnPlayerMove(services::Player& player, int turn, const std::string& move) {
    Log("OnPlayerMove: {} turn: {} action: {}", ToString(player), turn, move);
    SetPlayers();
}

void WaitingRoom::OnPlayerFinished(services::Player& player, int turn, const std::string& move) {
    Log("OnTurnFinished: {} turn: {} action: {}", ToString(player), turn, move);
    // Cleared before the redraw, so that SetPlayers no longer finds this player ready.
    PunPlayerProp::SetIsReady(player, false);
    SetPlayers();
}

}  // namespace game
