#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_MainSettingData : UIPanelData {};

/// The settings, as a tab of the menu or over a paused race. SettingManager beside it runs the controls.
class W_MainSetting : public GamePanel<W_MainSettingData> {
public:
    static constexpr const char* NAME = "W_MainSetting";

    /// The two pages, and the buttons that show them.
    Handle<Button> infoButton, controlButton;
    Handle<Object> InfoWindow, ControlWindow;

    Handle<Text> VersonText, QudaoText, QQText;
    Handle<Button> ChangeNameButton;
    /// The redeem code, and why it was refused.
    Handle<InputField> DuihuanmaInputField;
    Handle<Text> CodeErrorText;
    /// Resumes the race; the menu does not show it.
    Handle<Button> CloseButton;

    void SetSettingButton(Handle<Button> button);
    void SetDuihuanma(const std::string& duihuanma);
    /// Opens the name panel.
    void watchChangeNameSuccess();
    void ClickPauseContinue();

protected:
    void InitUI() override;
    void OnShow() override;

private:
    void ChangeName();

    std::vector<std::pair<Handle<Button>, Handle<Object>>> settings;  // Each page behind its button.
};

}  // namespace game::inline Kelpra::inline Example
