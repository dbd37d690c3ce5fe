/*
 * Shows a spinner while the menu waits for the server, and turns the answer into the next screen.
 * Open records the kind of operation in roomType, which the callbacks read to choose between the
 * room panels, the room list and the world scene. When a random join finds no room,
 * RandomCreateRoom asks for a new one, and the spinner stays up for that answer too.
 */
#include "game/online/lobby/connect_tip.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/routine.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/lobby/room_options.h"
#include "game/online/lobby/w_create_or_join_room.h"
#include "game/online/lobby/w_create_room.h"
#include "game/online/lobby/w_find_room.h"
#include "game/online/multiplayer.h"
#include "game/online/presentation.h"
#include "game/online/pun_player_prop.h"
#include "game/online/rooms/waiting_room_panels.h"
#include "game/racing/race_mode.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/tips/w_connect_tip.h"

namespace game {
namespace {

constexpr float kSpinDegreesPerSecond = -150;
constexpr int kWorldScene = 1;

/// The world room has no match type or road of its own, and must not inherit those of the last match.
void EnterWorld() {
    LoadingManager& context = *LoadingManager::Inst();
    context.networkMode = NetworkMode::OVERTAKENETWORK;
    context.isNixing = false;
    context.SetLoading(true);
    UserInfo::CloseAllUI();
    LoadSceneOnline(LoadingManager::RaceSceneName(kWorldScene));
}

// A room needs a definite match type: RANDOM draws one here, and NONE falls back to
// OVERTAKENETWORK.
NetworkMode MatchTypeFor(NetworkMode wanted) {
    if (wanted == NetworkMode::RANDOM) return NetworkMode(gameRandom().Int(0, PunPlayerProp::kMatchTypeCount));
    return wanted == NetworkMode::NONE ? NetworkMode::OVERTAKENETWORK : wanted;
}

}  // namespace

ConnectTip& ConnectTip::Open(RoomType roomType, UILevel level) {
    ConnectTip& spinner = *UIMgr::OpenPanel<W_ConnectTip>(level)->object().Get<ConnectTip>();
    spinner.roomType = roomType;
    return spinner;
}

void ConnectTip::Close() {
    Multiplayer().AbandonJoin();
    UIMgr::ClosePanel<W_ConnectTip>();
}

void ConnectTip::OnCreate() {
    inst = this;
}

void ConnectTip::OnStart() {
    cancelButton->setShown(false);
}

void ConnectTip::OnFrame() {
    // Scaling by the frame time keeps the speed even: a frame of 0.02 seconds turns the ring by -3
    // degrees.
    quan->setLocalRotation(quan->localRotation() * FromEuler({0, 0, kSpinDegreesPerSecond * deltaTime()}));
    if (isCancel) return;
    times += deltaTime();
    if (times < cancelTime) return;
    cancelButton->setShown(true);
    times = 0;
    isCancel = true;
}

void ConnectTip::ClickCancel() {
    SoundManager::Click();
    Close();
}

void ConnectTip::ConnectCreateRoom(const std::string& roomName) {
    Multiplayer().JoinRoom(roomName);
}

void ConnectTip::RandomCreateRoom() {
    const LoadingManager& context = *LoadingManager::Inst();
    const int sceneID = gameRandom().Int(1, kSceneCount + 1);
    // The type comes from the menu's choice, so that ShowRoom opens the panel that fits the room
    // created here.
    roomType = context.roomtype;
    Multiplayer().CreateRoom({},
                             RaceRoomOptions(roomType, sceneID, MatchTypeFor(context.networkMode), context.isNixing),
                             UserInfo::typedLobby);
}

Routine ConnectTip::ConnetFaildTip() {
    co_await Seconds{2};
}

void ConnectTip::OnConnectedToMaster() {
    // A menu that is already open is left as it is, and W_DownUI is not slid out a second time.
    if (!UIMgr::GetPanel<W_CreateOrJoinRoom>()) {
        UIMgr::OpenPanel<W_CreateOrJoinRoom>();
        W_DownUI::SlideOut();
    }
    Close();
}

void ConnectTip::OnJoinedRoom() {
    ShowRoom();
    if (roomType != RoomType::WORLD) Close();
}

void ConnectTip::OnCreatedRoom() {
    ShowRoom();
    Close();
}

void ConnectTip::ShowRoom() {
    Handle<Object>& roomUI = MainUIManager::inst->room;
    // If joining and creating both report the same ranked or custom room, the second call finds
    // the handle set and opens no second panel.
    if (roomUI) return;
    switch (roomType) {
        case RoomType::WORLD: EnterWorld(); break;
        case RoomType::RANKING: roomUI = UIMgr::OpenPanel<W_RankingRoom>()->object(); break;
        case RoomType::DEFAULT: roomUI = UIMgr::OpenPanel<W_Room>()->object(); break;
        // A request for the list enters no room; FindRoom opens the spinner again as DEFAULT when
        // a row is picked.
        case RoomType::FindRoom: break;
    }
}

// Whether the server could not be reached or the connection dropped on the way into a room, the spinner is all that
// the player sees, and it would otherwise vanish without a word.
void ConnectTip::OnDisconnected() {
    ShowDisconnectedTip();
    Close();
}

void ConnectTip::OnJoinedLobby() {
    // CreateOrJoinRoom also joins the lobby after a failed join, and the list must not open then.
    if (roomType == RoomType::FindRoom) UIMgr::OpenPanel<W_FindRoom>();
    Close();
}

void ConnectTip::OnCreateRoomFailed(services::Refusal code, std::string_view message) {
    Log("{}+++++{}", static_cast<int>(code), message);
    // Only a refused name has words for the form; after any other refusal the spinner just closes.
    // Without the form, as in a quick match, the failure is only logged.
    if (const auto panel = UIMgr::GetPanel<W_CreateRoom>()) {
        if (code == services::Refusal::NameTaken) panel->ShowNameTip(TextKey::failedNameHave);
        if (code == services::Refusal::BlankName) panel->ShowNameTip(TextKey::failedNameNull);
    }
    Close();
}

void ConnectTip::OnJoinRandomFailed(services::Refusal code, std::string_view) {
    RandomCreateRoom();
    Log("{}", static_cast<int>(code));
}

}  // namespace game
