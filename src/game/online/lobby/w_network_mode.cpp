/*
 * Turns a tap on a match type into a random join. Each match button hands FindMatch a condition on
 * column C0 and a mode, and FindMatch adds the ranked condition. The roomtype held by
 * LoadingManager decides the window title, that second condition and the player limit.
 */
#include "game/online/lobby/w_network_mode.h"

#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/lobby/connect_tip.h"
#include "game/online/lobby/room_options.h"
#include "game/online/multiplayer.h"
#include "game/ui/frame/w_screen.h"

namespace game::inline Kelpra::inline Example {

void W_NetworkMode::InitUI() {
    OnClick(overTakeButton, ClickOvertake);
    OnClick(racingButton, ClickRacing);
    OnClick(speedButton, ClickSpeed);
    OnClick(RandomButton, ClickRandom);
    OnClick(CloseButton, [this] {
        CloseSelf();
        W_Screen::Play();
    });
}

void W_NetworkMode::OnShow() {
    const bool isRanked = LoadingManager::Inst()->roomtype != RoomType::DEFAULT;
    WindowNameText->object().Get<LanguageText>()->SetLanguage(isRanked ? TextKey::paiwei : TextKey::match);
}

void W_NetworkMode::ClickSpeed() {
    SoundManager::Click();
    FindMatch("C0 = 2", NetworkMode::SPEEDNETWORK);
}

void W_NetworkMode::FindMatch(const std::string& filter, NetworkMode networkMode) {
    W_Screen::Play();
    LoadingManager& context = *LoadingManager::Inst();
    // The leading space keeps the two conditions apart: a speed match with the default room type
    // asks for "C0 = 2 AND C1=0".
    const char* ranked = context.roomtype != RoomType::DEFAULT ? " AND C1=1" : " AND C1=0";
    Multiplayer().JoinRandomRoom(UserInfo::typedLobby, filter + ranked, MaxPlayers(context.roomtype));
    ConnectTip::Open(context.roomtype);
    context.networkMode = networkMode;
}

}  // namespace game::inline Kelpra::inline Example
