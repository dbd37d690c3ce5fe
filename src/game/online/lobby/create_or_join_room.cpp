#include "game/online/lobby/create_or_join_room.h"

#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/online/lobby/w_create_or_join_room.h"
#include "game/online/lobby/w_create_room.h"
#include "game/online/lobby/w_find_room.h"
#include "game/online/lobby/w_network_mode.h"
#include "game/online/multiplayer.h"
#include "game/online/presentation.h"
#include "game/online/pun_player_prop.h"
#include "game/online/rooms/waiting_room_panels.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"

namespace game {

void CreateOrJoinRoom::OnStart() {
    const std::string name = UserInfo::Inst().userName();
    LocalPlayer().setNickName(name.empty() ? "我" : name);
    PunPlayerProp::SetCarID(LocalPlayer(), LoadingManager::Inst()->carConfig()->ID);
    PunPlayerProp::SetIsReady(LocalPlayer(), false);
    PunPlayerProp::SetIsStart(LocalPlayer(), false);
}

void CreateOrJoinRoom::OnJoinRoomFailed(services::Refusal, std::string_view) {
    Multiplayer().JoinLobby();
}

// The lobby menu lies under every panel on the way into a room, and none of them can do anything offline: left open,
// their buttons would do nothing at all. The next press of the online button connects again.
void CreateOrJoinRoom::OnDisconnected() {
    LoadingManager& context = *LoadingManager::Inst();
    W_Screen::Play();
    context.ClosePanel<W_Room>();
    context.ClosePanel<W_RankingRoom>();
    context.ClosePanel<W_FindRoom>();
    context.ClosePanel<W_CreateRoom>();
    context.ClosePanel<W_NetworkMode>();
    context.ClosePanel<W_CreateOrJoinRoom>();
    W_DownUI::SlideBack();
    ShowDisconnectedTip();
}

void CreateOrJoinRoom::ClickBack() {
    SoundManager::Click();
    object().Get<UIAniTween>()->DestroyWindow();
}

}  // namespace game
