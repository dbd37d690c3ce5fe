#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_CareerData : UIPanelData {};

/// The career map's panel. Its first child is the map, and CarSceneManager beside it runs the levels.
class W_Career : public GamePanel<W_CareerData> {
public:
    static constexpr const char* NAME = "W_Career";

    Handle<Button> CloseButton;
    /// Shows the race car, and leads to the garage.
    Handle<Button> CarImage;

protected:
    void InitUI() override;
    void OnShow() override;

private:
    void BackToModes();
    void GoToGarage();
};

}  // namespace game::inline Kelpra::inline Example
