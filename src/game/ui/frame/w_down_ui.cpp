/*
 * Switches the menu between its panels and carries out the garage's buy and test-drive actions. A
 * tab press is dropped if that tab is already selected or a transition is running; otherwise
 * SetDownButton schedules the closing of lastPanel, starts the opening of the new panel and moves
 * the selection. clickButtons pairs the tabs with their panel names, and serves both to wire the
 * clicks and to tint the tabs. The garage reads lastButton too, and shows its action buttons only
 * while CarportButton is selected.
 */
#include "game/ui/frame/w_down_ui.h"

#include "game/ads/ads_test.h"
#include "game/ads/analytics.h"
#include "game/ads/app_logger.h"
#include "game/cloud/leaderboard/w_ranking.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_config.h"
#include "game/core/user_info.h"
#include "game/ui/frame/w_screen.h"
#include "game/ui/garage/w_main.h"
#include "game/ui/modes/w_game_mode.h"
#include "game/ui/settings/w_main_setting.h"
#include "game/ui/settings/w_more_game.h"
#include "game/ui/tips/w_watch_ad.h"

namespace game::inline Kelpra::inline Example {
namespace {

constexpr float kOutOfViewY = -730;
constexpr float kSlideOutSeconds = 1;
constexpr float kSlideBackSeconds = 0.5f;

constexpr Color kSelectedTab{0.9f, 0.6f, 0.7f};
constexpr Color kUnselectedTab{0.06f, 0.07f, 0.15f};

// Brings the bar to height y with x at 0: a y of 0 is its place in view, and -730 takes it out.
void Slide(float y, float seconds) {
    if (const auto bar = UIMgr::GetPanel<W_DownUI>()) bar->DownUI->TweenAnchoredPosition({0, y}, seconds);
}

/// The marker may have been put before the tab's own child.
void TintTab(Button& tab, Color color) {
    // The last child is the tab's own with or without the marker: index 1 of two children, or
    // index 0 of one.
    Object& face = tab.object().child(tab.object().childCount() - 1);
    for (const auto& graphic : face.GetBelow<Graphic>(Reach::All)) graphic->setColor(color);
}

}  // namespace

void W_DownUI::SlideOut() {
    Slide(kOutOfViewY, kSlideOutSeconds);
}

void W_DownUI::SlideBack() {
    Slide(0, kSlideBackSeconds);
}

void W_DownUI::InitUI() {
    clickButtons = {
        {CarportButton, W_Main::NAME},     {CareerButton, W_GameMode::NAME},     {ScoreButton, W_Ranking::NAME},
        {FreeCoinButton, W_WatchAD::NAME}, {OptionsButton, W_MainSetting::NAME}, {MoreGameButton, W_MoreGame::NAME},
    };
    for (const auto& [button, type] : clickButtons) ClickDownButton(button, type);
    MoreGameButton->setShown(UserConfig::Inst()->curQudao() != QUDAO::_Vorn);

    OnClick(GameCenterButton, [] {});
    OnClick(CarPort2Button, [this] {
        if (lastButton != CarportButton && !W_Screen::InTransition()) SetDownButton(CarportButton);
    });
    OnClick(PlayButton, [this] { SetDownButton(CareerButton, W_GameMode::NAME); });
    OnClick(BuyButton, [this] { BuyCar(); });
    OnClick(TestDriveButton, [this] { TestDrive(); });
}

void W_DownUI::OnShow() {
    SetDownButton(CarportButton, W_Main::NAME);
}

void W_DownUI::ClickDownButton(Handle<Button> button, const std::string& type) {
    button->onClick.Add(*this, [this, button, type] {
        if (button == lastButton || W_Screen::InTransition()) return;
        SoundManager::Click();
        SetDownButton(button, type);
    });
}

void W_DownUI::SetDownButton(Handle<Button> button, const std::string& type) {
    // Scheduled first, so that it runs before the new panel becomes lastPanel in the same frame.
    After(LoadingManager::kPanelDelaySeconds, [this] {
        if (lastPanel && !lastPanel->doomed()) lastPanel->CloseSelf();
    });
    // CarPort2Button passes no name: the wipe plays and the old panel goes, but nothing opens in
    // its place.
    if (type.empty()) {
        W_Screen::Play();
    } else {
        LoadingManager::Inst()->OpenPanel(type, true);
    }

    MarkSelected(*button);
    // The garage's three buttons must not stay up over another tab's panel. For the garage tab
    // they are left alone here, because W_Main::SetIsBuy sets them for the car on show.
    if (button != CarportButton) {
        for (const auto& action : {PlayButton, BuyButton, TestDriveButton}) action->setShown(false);
    }
}

void W_DownUI::MarkSelected(Button& button) {
    SeletImage->setParent(button.object());
    // TintTab relies on this: with the marker first, the icon and caption remain the last child.
    SeletImage->setSiblingIndex(0);
    // Centres the marker across its new tab but keeps its height.
    SeletImage->setLocalPosition({0, SeletImage->localPosition().y, 0});
    for (const auto& [tab, type] : clickButtons) TintTab(*tab, tab.get() == &button ? kSelectedTab : kUnselectedTab);
    lastButton = button;
}

// Needs an open garage with a car on show. If the payment is refused, it returns before anything
// is granted, saved or logged. The grant comes before SetIsBuy, which looks up ownership to
// replace the buy button by the play button and to make this the race car.
void W_DownUI::BuyCar() {
    W_Main& garage = *UIMgr::GetPanel<W_Main>();
    const CarConfig& car = *garage.carConfig;
    if (!UserInfo::Inst().SpendCoin(car.coinMoney)) return;

    UserInfo::GrantCar(car.ID);
    // Saves the garage index, not the car's ID.
    store().SetInt(UserInfo::CHUSHICAR, garage.carIndex());
    garage.SetIsBuy();
    SoundManager::Play(SoundManager::AudioClips::buycar);
    AppLogger::onExchange(car.name, 1);
    Analytics::Buy(car.name, 1, car.coinMoney);
}

void W_DownUI::TestDrive() {
    AdsTest& ads = *AdsTest::Inst();
    // Set before the call below, so that the ID is in place even if the grant comes within it.
    ads.testDriveCarID = UIMgr::GetPanel<W_Main>()->carConfig->ID;
    ads.WatchOrGrant(ADS::TESTDRIVE);
}

}  // namespace game::inline Kelpra::inline Example
