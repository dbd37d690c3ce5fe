/*
 * Collects the scene, match type, road and name for a custom room and asks the server to create
 * it. OnShow sets the defaults, the click handlers replace them, and SetName checks the name when
 * editing ends. ClickCreateRoom turns the choices into options, sends them and opens the spinner,
 * and ConnectTip comes back to ShowNameTip if the server refuses the name.
 */
#include "game/online/lobby/w_create_room.h"

#include "game/core/language/get_language.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/lobby/connect_tip.h"
#include "game/online/lobby/room_options.h"
#include "game/online/multiplayer.h"
#include "game/ui/first_start/name_fault.h"
#include "game/ui/frame/w_screen.h"
#include "protocol/names.h"

namespace game::inline Kelpra::inline Example {
namespace {

void Mark(const Handle<Image>& marker, const Button& chosen) {
    marker->object().setPosition(chosen.object().position());
}

}  // namespace

void W_CreateRoom::InitUI() {
    OnClick(Scene1Button, [this] { ClickScene(1, *Scene1Button); });
    OnClick(Scene2Button, [this] { ClickScene(2, *Scene2Button); });
    OnClick(Scene3Button, [this] { ClickScene(3, *Scene3Button); });
    OnClick(matchOneButton, [this] { ClickMode(NetworkMode::OVERTAKENETWORK, *matchOneButton); });
    OnClick(matchTwoButton, [this] { ClickMode(NetworkMode::RACINGNETWORK, *matchTwoButton); });
    OnClick(matchThreeButton, [this] { ClickMode(NetworkMode::SPEEDNETWORK, *matchThreeButton); });
    OnClick(road1Button, [this] { ClickDirect(false, *road1Button); });
    OnClick(road2Button, [this] { ClickDirect(true, *road2Button); });
    RoomNameInputField->onEndEdit.Add(*this, &W_CreateRoom::SetName);
    OnClick(CreateRoomButton, [this] { ClickCreateRoom(); });
    OnClick(CloseButton, [this] {
        After(LoadingManager::kPanelDelaySeconds, [this] { CloseSelf(); });
        W_Screen::Play();
    });
}

void W_CreateRoom::OnShow() {
    // The player's own name is the suggestion, and also what SetName falls back to until another
    // is accepted.
    lastName = UserInfo::Inst().userName();
    RoomNameInputField->setText(lastName);
    nameTipText->setShown(false);
    SceneID = 1;
    networkMode = NetworkMode::OVERTAKENETWORK;
    // This choice lives in LoadingManager, not in the panel, so one left by an earlier match would
    // otherwise carry over.
    LoadingManager::Inst()->isNixing = false;
}

void W_CreateRoom::ClickScene(int sceneID, const Button& buttonTrans) {
    Mark(sceneTip, buttonTrans);
    SceneID = sceneID;
}

void W_CreateRoom::ClickMode(NetworkMode mode, const Button& buttonTrans) {
    Mark(modeTip, buttonTrans);
    networkMode = mode;
}

void W_CreateRoom::ClickDirect(bool isNixing, const Button& buttonTrans) {
    Mark(directTip, buttonTrans);
    LoadingManager::Inst()->isNixing = isNixing;
}

void W_CreateRoom::ShowNameTip(TextKey words) {
    nameTipText->setShown(true);
    nameTipText->setText(GetLanguage::GetLanguageString(words));
}

void W_CreateRoom::SetName(const std::string& typed) {
    // Without the white space and the characters that draw nothing around it, as a player's name; the room is created
    // with what the field holds.
    const std::string newName(protocol::TrimName(typed));
    // SentiWords is built at the first check and kept for later ones.
    if (!SentiWords) SentiWords.emplace();
    const std::optional<TextKey> fault = NameFault(newName);
    // A fault found by NameFault is reported first; the word check runs only on a name without
    // one, and its refusal shows minganci.
    if (fault || SentiWords->Blocks(newName)) {
        ShowNameTip(fault.value_or(TextKey::minganci));
        // A refused name gives way to the last accepted one: with Anna accepted, a refused entry
        // puts Anna back in the field.
        RoomNameInputField->setText(lastName);
    } else {
        lastName = newName;
        RoomNameInputField->setText(newName);
    }
}

void W_CreateRoom::ClickCreateRoom() {
    // Without a ready connection the room could not be created, so the press does nothing.
    if (!Multiplayer().isConnectedAndReady()) return;
    // The field starts with the player's name, which is empty without one, or may hide a character from before such
    // names were refused, and a room needs a name that a player could take.
    if (const std::optional<TextKey> fault = NameFault(RoomNameInputField->text())) return ShowNameTip(*fault);
    const auto options = RaceRoomOptions(RoomType::DEFAULT, SceneID, networkMode, LoadingManager::Inst()->isNixing);
    Multiplayer().CreateRoom(RoomNameInputField->text(), options, UserInfo::typedLobby);
    ConnectTip::Open(RoomType::DEFAULT, UILevel::Common);
}

}  // namespace game::inline Kelpra::inline Example
