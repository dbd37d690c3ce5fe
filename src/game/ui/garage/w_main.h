#pragma once

#include <map>

#include "engine/ui/text.h"
#include "game/core/config/cars_config.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_MainData : UIPanelData {};

/// The garage. It shows one car at a time, and makes it the race car if the player may drive it.
class W_Main : public GamePanel<W_MainData> {
public:
    static constexpr const char* NAME = "W_Main";

    Handle<Button> leftButton, rightButton, LightButton, enginSoundButton;
    Handle<Image> lightImage;
    Handle<Text> nameText, scoreTipText, speedTipText, upSpeedTipText, brakeTipText;
    /// Scaled along x; 1 is a full bar.
    Handle<Image> scoreLineImage, speedLineImage, upspeedLineImage, brakeLineImage;

    /// The car on show.
    const CarConfig* carConfig = nullptr;
    /// By ID, the cars that a video has unlocked for this visit.
    std::map<int, bool> testDrive;

    /// The engine preview is ready to play. MainUIManager makes it so again after `engineSoundLength` seconds.
    bool isEngineSound = true;
    float engineSoundLength = 0;

    int carIndex() const { return _mCarIndex; }
    /// Wraps round at both ends.
    void setCarIndex(int index);
    bool isLight() const { return _mIsLight; }
    void setIsLight(bool on);

    /// Shows the model and the figures of `carConfig`.
    void CreateCar();
    /// Sets the tab bar's buttons to what can be done with the car on show.
    void SetIsBuy();
    void NextCar(bool isRight);
    void EngineSound();

protected:
    void InitUI() override;
    void OnShow() override;

private:
    void ShowStats();
    void ShowHeadlights();

    int _mCarIndex = 0;
    bool _mIsLight = false;
};

}  // namespace game::inline Kelpra::inline Example
