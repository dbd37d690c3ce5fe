#pragma once

#include <optional>
#include <string>

#include "engine/ui/input_field.h"
#include "game/core/language/language_text_enum.h"
#include "game/core/modes.h"
#include "game/core/panels/game_panel.h"
#include "game/ui/first_start/word_list.h"

namespace game::inline Kelpra::inline Example {

struct W_CreateRoomData : UIPanelData {};

/// Creates a custom room with a name, a scene, a match type and a road.
class W_CreateRoom : public GamePanel<W_CreateRoomData> {
public:
    static constexpr const char* NAME = "W_CreateRoom";

    Handle<InputField> RoomNameInputField;
    Handle<Text> nameTipText;
    Handle<Button> Scene1Button, Scene2Button, Scene3Button;
    Handle<Button> matchOneButton, matchTwoButton, matchThreeButton;
    Handle<Button> road1Button, road2Button;
    /// Each marker moves onto the chosen button of its group. The template puts it on the first.
    Handle<Image> sceneTip, modeTip, directTip;
    Handle<Button> CreateRoomButton, CloseButton;

    /// Says under the name what is wrong with it.
    void ShowNameTip(TextKey words);

private:
    void InitUI() override;
    void OnShow() override;

    void ClickScene(int sceneID, const Button& buttonTrans);
    void ClickMode(NetworkMode mode, const Button& buttonTrans);
    void ClickDirect(bool isNixing, const Button& buttonTrans);
    void SetName(const std::string& typed);
    void ClickCreateRoom();

    int SceneID = 1;
    NetworkMode networkMode = NetworkMode::OVERTAKENETWORK;
    std::string lastName;  ///< The last name that passed the word lists.
    std::optional<WordList> SentiWords;
};

}  // namespace game::inline Kelpra::inline Example
