#include "game/online/lobby/create_or_join_room.h"

#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"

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

void CreateOrJoinRoom::ClickBack() {
    SoundManager::Click();
    object().Get<UIAniTween>()->DestroyWindow();
}

}  // namespace game
