#pragma once

#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/game_inst.h"
#include "game/core/modes.h"
#include "game/online/network_callbacks.h"

namespace game {

/// Runs the controls of the settings window. Every change is stored and applied at once. For as long as the window is
/// open, it follows every disconnect of the multiplayer client with a new connection.
class SettingManager : public NetworkCallbacks {
public:
    using LanguageType = game::LanguageType;

    /// None while the window is closed.
    static inline Handle<SettingManager> inst;

    /// The picture of the control mode, and one sprite for each mode.
    Handle<Image> caozuoImage;
    std::vector<SpriteRef> caozuoSprite;
    Handle<Slider> sensitivitySlider, soundSlider, musicSlider;
    Handle<Text> languageText;
    /// Assumed when the stored language is none of the three.
    LanguageType languageType = LanguageType::CHINESE;
    Handle<Toggle> enableSpeedImageToggle;
    Handle<Dropdown> serverDropDown;

    // A template may leave these out.
    Handle<Toggle> enableMirrorToggle, enableADToggle;
    /// Shown in Chinese only.
    Handle<Object> qqObj;
    Handle<Text> nameTipText;

    // For the template to bind.
    void ClickCaozuo(bool isRight);
    void ClickLanguage(bool isRight);
    void SetVolume(float value);
    void SetMusic(float value);
    void SetSpeedUIEnable(bool isEnadble);

    // For a window that slides in by itself instead of being a panel.
    void ClickBack();
    void ClickContinue();
    void ContinueSuccess();

protected:
    void OnCreate() override { inst = this; }
    void OnStart() override;
    void OnDisconnected() override;

private:
    void StartLanguage();
    void StartToggles();
    void StartServers();

    void SetCaozuo();
    void SetLanguage();
    void SetSensitivity(float value);
    void SetMirrorIEnable(bool isEnadble);
    void SetShowADEnable(bool isEnadble);
    void SetServer(int serverValue);

    int caozuoModeCount = 0;
    int languageID = 0;
};

}  // namespace game
