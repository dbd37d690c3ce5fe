/*
 * Offers the four modes, checks what each requires and passes the choice on through
 * LoadingManager's gameMode. Career opens its map directly, endless and speed go on to the choice
 * of road, and online play leads to the connection or the lobby. The locks are only a display, set
 * when the panel is shown; the click handlers check the level again, and ClickNetwork the network
 * too.
 */
#include "game/ui/modes/w_game_mode.h"

#include "engine/core/random.h"
#include "engine/host/host.h"
#include "game/core/language/get_language.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/lobby/w_create_or_join_room.h"
#include "game/online/multiplayer.h"
#include "game/online/results/ranked_outcome.h"
#include "game/racing/race_mode.h"
#include "game/ui/career/drage_map.h"
#include "game/ui/career/w_career.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"
#include "game/ui/modes/w_way.h"
#include "game/ui/tips/w_connect_tip.h"
#include "game/ui/tips/w_tip_text.h"

namespace game::inline Kelpra::inline Example {
namespace {

// The first two offsets move the bubble from its laid-out place, while the third is measured from
// the network button.
constexpr vec2 kEndlessTipOffset{0, 200};
constexpr vec2 kSpeedTipOffset{0, -200};
constexpr vec2 kNetworkTipOffset{200, 100};

W_TipText& OpenTipBeside(Button& button, UILevel level) {
    W_TipText& tip = *UIMgr::OpenPanel<W_TipText>(level);
    tip.TipImage->rect().setAnchoredPosition(button.rect().anchoredPosition() + kNetworkTipOffset);
    return tip;
}

}  // namespace

void W_GameMode::InitUI() {
    OnClick(CareerButton, [this] { ClickCareer(); });
    OnClick(EndLessButton, [this] { ClickInEndless(); });
    OnClick(SpeedButton, [this] { ClickInSpeed(); });
    OnClick(NetworkButton, [this] { ClickNetwork(); });
}

void W_GameMode::OnShow() {
    SetLock(UserInfo::endlessLv, *EndlessLock, *endlessLvText);
    SetLock(UserInfo::speedModeLv, *SpeedLock, *speedLvText);
    SetLock(UserInfo::networkModeLv, *NetworkLock, *networkLvText);
}

// Recognises the online mode by its lock object, as it alone also needs a network. If the level is
// too low and the network is missing too, the text names the level. With a lockLv of 5, a player
// at level 4 is locked out and one at level 5 is not.
void W_GameMode::SetLock(int lockLv, Object& lockObj, Text& lockLvText) {
    const bool tooLow = UserInfo::lv() < lockLv;
    const bool offline = &lockObj == NetworkLock.get() && !host().network().reachable();
    lockObj.setShown(tooLow || offline);
    lockLvText.setText(
        GetLanguage::Format(tooLow ? TextKey::requiresLv : TextKey::noNetwork, {std::to_string(lockLv)}));
}

void W_GameMode::ClickCareer() {
    W_DownUI::SlideOut();
    W_Screen::Play();
    After(LoadingManager::kPanelDelaySeconds,
          [] { UIMgr::OpenPanel<W_Career>()->object().child(0).Get<DrageMap>()->Init(); });
    LoadingManager::Inst()->gameMode = GAMEMODE::CAREER;
}

void W_GameMode::ClickInEndless() {
    ChooseRoadFor(GAMEMODE::ENDLESS, UserInfo::endlessLv, kEndlessTipOffset);
}

void W_GameMode::ClickInSpeed() {
    ChooseRoadFor(GAMEMODE::SPEED, UserInfo::speedModeLv, kSpeedTipOffset);
}

// Serves endless and speed alike. Below the level it only shows a tip and leaves gameMode as it
// was; otherwise it opens the choice of road and records the mode.
void W_GameMode::ChooseRoadFor(GAMEMODE mode, int lockLv, vec2 tipOffset) {
    if (UserInfo::lv() < lockLv) {
        W_TipText& tip = *UIMgr::OpenPanel<W_TipText>();
        UiRect& bubble = tip.TipImage->rect();
        bubble.setAnchoredPosition(bubble.anchoredPosition() + tipOffset);
        return tip.SetTip(W_TipText::TipType::RequiresLv, lockLv);
    }
    UIMgr::OpenPanel<W_Way>(UILevel::AlwayTop);
    LoadingManager::Inst()->gameMode = mode;
}

// The conditions are tested in the order network, object ID, level, so the player sees one reason
// at a time. A missing network or an empty object ID returns early and leaves gameMode unchanged.
void W_GameMode::ClickNetwork() {
    const auto refuse = [this](TextKey reason, UILevel level) {
        OpenTipBeside(*NetworkButton, level).TipText->setText(GetLanguage::GetLanguageString(reason));
    };
    if (!host().network().reachable()) return refuse(TextKey::noNetwork, UILevel::Common);
    if (UserInfo::objectID().empty()) return refuse(TextKey::renameTip, UILevel::AlwayTop);

    if (UserInfo::lv() < UserInfo::networkModeLv) {
        OpenTipBeside(*NetworkButton, UILevel::AlwayTop)
            .SetTip(W_TipText::TipType::RequiresLv, UserInfo::networkModeLv);
    } else {
        GoOnline();
    }
    LoadingManager::Inst()->gameMode = GAMEMODE::NETWORK;
}

// Without a connection it shows the connecting tip and starts to connect. With one it opens the
// lobby and slides the tab bar away, unless the lobby is already open, in which case no second one
// is opened.
void W_GameMode::GoOnline() {
    RankedOutcome::Apply();
    LoadingManager& context = *LoadingManager::Inst();
    context.isNixing = false;
    if (!Multiplayer().isConnected()) {
        W_Screen::Play();
        UIMgr::OpenPanel<W_ConnectTip>(UILevel::AlwayTop);
        // The scene is drawn at random, and sceneName is set before the connection is started.
        context.sceneName = LoadingManager::RaceSceneName(gameRandom().Int(1, kSceneCount + 1));
        MainUIManager::inst->connetPhoton();
    } else if (!UIMgr::GetPanel<W_CreateOrJoinRoom>()) {
        W_Screen::Play();
        UIMgr::OpenPanel<W_CreateOrJoinRoom>();
        W_DownUI::SlideOut();
    }
}

}  // namespace game::inline Kelpra::inline Example
