#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_DownUIData : UIPanelData {};

/// The menu's tab bar, with the garage's play, buy and test-drive buttons above it.
class W_DownUI : public GamePanel<W_DownUIData> {
public:
    static constexpr const char* NAME = "W_DownUI";

    /// For the panels that take over the whole menu, and those that lead back. Without a bar they do nothing.
    static void SlideOut();
    static void SlideBack();

    Handle<UiRect> DownUI;
    /// The one child of each holds its icon and its caption.
    Handle<Button> CarportButton, CareerButton, ScoreButton, FreeCoinButton, OptionsButton, MoreGameButton;
    /// Lies behind the icon of the selected tab.
    Handle<Object> SeletImage;
    Handle<Button> GameCenterButton;
    /// Selects the garage tab without opening the garage.
    Handle<Button> CarPort2Button;

    // The garage sets these for the car on show.
    Handle<Button> PlayButton, BuyButton, TestDriveButton;
    Handle<Text> CarMoneyText, buyText, buyNeedLvText, TestDrvieText, TestDrvieneedLvText;

    Handle<Button> lastButton;
    Handle<UIPanel> lastPanel;

    /// Selects the tab and, behind the transition, replaces the last panel by the one named `type`, or by none.
    void SetDownButton(Handle<Button> button, const std::string& type = {});

protected:
    void InitUI() override;
    void OnShow() override;

private:
    void ClickDownButton(Handle<Button> button, const std::string& type);
    void MarkSelected(Button& button);
    void BuyCar();
    void TestDrive();

    std::vector<std::pair<Handle<Button>, const char*>> clickButtons;  // Each tab with the name of its panel.
};

}  // namespace game::inline Kelpra::inline Example
