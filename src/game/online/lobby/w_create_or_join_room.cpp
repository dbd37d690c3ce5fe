/*
 * Turns the lobby menu's buttons into requests to the server or into further panels. The ways into
 * play leave the chosen type of room in LoadingManager, where ConnectTip reads it if it has to
 * create a room for a match. Joining the lobby or the world room opens the spinner at once, while
 * quick and ranked matches go through the W_NetworkMode window first.
 */
#include "game/online/lobby/w_create_or_join_room.h"

#include "game/core/loading_manager.h"
#include "game/online/lobby/connect_tip.h"
#include "game/online/lobby/w_create_room.h"
#include "game/online/lobby/w_network_mode.h"
#include "game/online/multiplayer.h"
#include "game/online/presentation.h"
#include "game/online/results/ranked_outcome.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"

namespace game::inline Kelpra::inline Example {

void W_CreateOrJoinRoom::InitUI() {
    const auto wire = [this](Handle<Button> button, void (*action)()) {
        OnClick(button, [action] {
            W_Screen::Play();
            action();
        });
    };
    wire(CreateRoomButton, CreateRoom);
    wire(FindRoomButton, JoinRoom);
    wire(JoinQuickRoomButton, JoinQuickRoom);
    wire(RankingButton, InRankingMatch);
    wire(InWorldButton, InWorldMatch);
    wire(CloseButton, [] {
        LoadingManager::Inst()->ClosePanel<W_CreateOrJoinRoom>();
        W_DownUI::SlideBack();
    });
}

void W_CreateOrJoinRoom::CreateRoom() {
    SoundManager::Click();
    LoadingManager::Inst()->OpenPanel(W_CreateRoom::NAME, /*isDown=*/false);
    LoadingManager::Inst()->roomtype = RoomType::DEFAULT;
}

void W_CreateOrJoinRoom::JoinRoom() {
    SoundManager::Click();
    Multiplayer().JoinLobby();
    ConnectTip::Open(RoomType::FindRoom);
    LoadingManager::Inst()->roomtype = RoomType::DEFAULT;
}

void W_CreateOrJoinRoom::ChooseMatchType(RoomType roomType) {
    SoundManager::Click();
    LoadingManager::Inst()->roomtype = roomType;
    UIMgr::OpenPanel<W_NetworkMode>();
}

void W_CreateOrJoinRoom::InRankingMatch() {
    if (!RankedOutcome::IsPending()) return ChooseMatchType(RoomType::RANKING);
    // The last ranked result reaches the row before the next ranked match can begin.
    RankedOutcome::Apply([] {
        // The answer may come after the player has left the menu, and no window should open then.
        if (!UIMgr::GetPanel<W_CreateOrJoinRoom>()) return;
        // An outcome that is still pending has not been saved, so the match is held back.
        if (RankedOutcome::IsPending()) return ShowDisconnectedTip();
        ChooseMatchType(RoomType::RANKING);
    });
}

void W_CreateOrJoinRoom::InWorldMatch() {
    SoundManager::Play(SoundManager::AudioClips::startGame);
    LoadingManager::Inst()->roomtype = RoomType::WORLD;
    Multiplayer().JoinRoom(std::string(protocol::rooms::kWorldRoom));
    // The type makes ConnectTip load the world scene on joining instead of opening a room panel.
    ConnectTip::Open(RoomType::WORLD);
}

}  // namespace game::inline Kelpra::inline Example
