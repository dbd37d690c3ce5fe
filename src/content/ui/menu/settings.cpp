/*
 * Builds the settings window and the page for more games. In the settings, W_MainSetting holds the
 * tabs, the two pages and the buttons, while SettingManager holds the sliders, switches and
 * choosers, and some of these report to it through listeners added here. Both components exist
 * before the pages, since the helpers write into them. Controls sit on cards laid out by Cell, a
 * grid of two columns and four rows.
 */
#include "game/core/settings.h"

#include "content/ui/kit.h"
#include "content/ui/menu/menu_panels.h"
#include "game/ui/settings/setting_manager.h"
#include "game/ui/settings/w_main_setting.h"
#include "game/ui/settings/w_more_game.h"

namespace content {
namespace {

using namespace game;

constexpr vec2 kRowSize{690, 142};
constexpr float kGap = 18;
// Starts at 690 - 22 - 370 = 298 on a card, just right of the caption, which ends at 96 + 200 =
// 296. A wider control would run into the caption.
constexpr Place kControl = at::Right({370, 104}, {22, 3});
constexpr int kCodeLength = 32;

/// A page holds two columns of four cells.
constexpr Place Cell(int column, int row, int rows = 1) {
    // A cell that spans several rows also takes in the gaps between them, but not the one after
    // the last. One row gives 142, two give 2 * 160 - 18 = 302, and four give 622, the height of
    // the page. Cell(1, 2) starts at (708, 320).
    return at::TopLeft({kRowSize.x, rows * (kRowSize.y + kGap) - kGap}, (kRowSize + kGap) * vec2(column, row));
}

/// A card with an icon and a caption on its left. Its control goes at kControl.
Image& AddSetting(Object& page, const Place& cell, const std::string& icon, TextKey caption) {
    Image& card = AddPlate(page, "Setting", cell, Plate::Card);
    AddIcon(card, at::Left({54, 54}, {26, 3}), icon, theme::kMuted);
    AddLabel(card, "Caption", at::Left({200, 90}, {96, 3}), caption, theme::kBody.Sized(36).Left());
    return card;
}

Toggle& AddSwitch(Object& page, const Place& cell, const std::string& icon, TextKey caption, std::string name) {
    // The toggle is stretched over the card instead of being placed at kControl, so its area takes
    // in the icon and caption too.
    return AddToggle(AddSetting(page, cell, icon, caption), std::move(name), at::Fill(0, 6, 32, 0));
}

/// Arrows at both ends of the parent, named after what they step through.
void AddArrows(Parent parent, const std::string& subject, SettingManager& controls,
               void (SettingManager::*step)(bool)) {
    constexpr vec2 kSize{theme::kTouchSize};
    // The left arrow passes false and the right one true. The step is captured by value, since the
    // parameter is gone by the time of a click; the controls are captured by reference and have to
    // outlive the buttons. With the subject "caozuo" the buttons are named "caozuoLeft" and
    // "caozuoRight".
    AddIconButton(parent, subject + "Left", at::Left(kSize), "left").onClick.Add(controls, [&controls, step] {
        (controls.*step)(false);
    });
    AddIconButton(parent, subject + "Right", at::Right(kSize), "right").onClick.Add(controls, [&controls, step] {
        (controls.*step)(true);
    });
}

void AddAbout(Object& about, W_MainSetting& panel, SettingManager& controls) {
    constexpr theme::Type kLine = theme::kNote.Right();
    AddPicture(about, "Logo", at::Left({330, 76}, {10, 0}), "pictures/logo");
    Layout& lines = AddColumn(about, "Lines", at::Fill(360, 0, 16, 0), 0);

    Layout& build = AddRow(lines, "Build", at::AlongTop(42), 12);
    // Pushes the row's content to the right, in line with the texts below. The version starts at
    // width 0 and grows with its text, so the caption stays next to it.
    build.alignment = 1;
    AddLabel(build, "Caption", at::Centre({180, 42}), TextKey::ver, kLine);
    panel.VersonText = AddLabel(build, "VersonText", at::Centre({0, 42}), {}, kLine);
    panel.VersonText->setGrow(Text::Grow::Width);
    panel.QudaoText = AddLabel(lines, "QudaoText", at::AlongTop(42), {}, kLine);

    const std::string& group = settings().Text("links.qqGroup");
    // Without a configured group the line gets height 0 and an empty text. The objects are still
    // made, so both handles are set either way.
    controls.qqObj = AddBox(lines, "qqObj", at::AlongTop(group.empty() ? 0 : 42));
    panel.QQText = AddLabel(*controls.qqObj, "QQText", at::Fill(), group.empty() ? "" : "QQ " + group, kLine);
}

void AddGeneralPage(Object& page, W_MainSetting& panel, SettingManager& controls) {
    controls.soundSlider = AddSlider(AddSetting(page, Cell(0, 0), "sound", TextKey::sound), "soundSlider", kControl);
    controls.soundSlider->onChanged.Add(controls, &SettingManager::SetVolume);
    controls.musicSlider = AddSlider(AddSetting(page, Cell(0, 1), "music", TextKey::music), "musicSlider", kControl);
    controls.musicSlider->onChanged.Add(controls, &SettingManager::SetMusic);

    // It has no caption, so that it can be found in a language one cannot read.
    Image& language = AddPlate(page, "Language", Cell(0, 2), Plate::Card);
    AddIcon(language, at::Left({54, 54}, {26, 3}), "language", theme::kMuted);
    Object& chooser = AddBox(language, "Chooser", at::Fill(110, 6, 22, 0));
    // The insets of 110 at both ends leave room for the arrows that AddArrows puts into the same
    // box.
    controls.languageText = AddLabel(chooser, "languageText", at::Fill(110, 0, 110, 0), {}, theme::kHeading);
    AddArrows(chooser, "language", controls, &SettingManager::ClickLanguage);
    controls.enableADToggle = AddSwitch(page, Cell(0, 3), "ad", TextKey::showAD, "enableADToggle");

    controls.serverDropDown =
        AddDropdown(AddSetting(page, Cell(1, 0), "server", TextKey::server), "serverDropDown", kControl);
    panel.ChangeNameButton = AddButton(AddSetting(page, Cell(1, 1), "user", TextKey::name), "ChangeNameButton",
                                       kControl, TextKey::changeName, {.color = theme::kSlate});
    // The field fills a cell of its own, and its ticket icon and error text are its children, so
    // they move with it.
    panel.DuihuanmaInputField = AddField(page, "DuihuanmaInputField", Cell(1, 2), kCodeLength, TextKey::giftCode);
    AddIcon(*panel.DuihuanmaInputField, at::Right({60, 60}, {30, 0}), "ticket", theme::kGold);
    panel.CodeErrorText = AddLabel(*panel.DuihuanmaInputField, "CodeErrorText", at::AlongBottom(40, 8, 30),
                                   TextKey::giftCodeError, theme::kNote.Sized(28).In(theme::kDanger).Left());
    AddAbout(AddBox(page, "About", Cell(1, 3)), panel, controls);
}

void AddControlPage(Object& page, SettingManager& controls) {
    // One card over all four rows of the left column; the steering card on the right takes two,
    // and two switches fill the rest.
    Image& mode = AddPlate(page, "Mode", Cell(0, 0, 4), Plate::Card);
    AddLabel(mode, "Caption", at::AlongTop(80, 30, 30), TextKey::control, theme::kHeading);
    controls.caozuoImage = AddPicture(mode, "caozuoImage", at::Centre({588, 350}, {0, 30}));
    // The order fixes which index stands for which way to steer: 0 tilt, 1 buttons, 2 wheel. The
    // picture itself is left without a sprite here.
    controls.caozuoSprite = {Art("pictures/control_tilt"), Art("pictures/control_buttons"),
                             Art("pictures/control_wheel")};
    AddArrows(AddBox(mode, "Chooser", at::Bottom({300, 100}, {0, 44})), "caozuo", controls,
              &SettingManager::ClickCaozuo);

    Image& steering = AddPlate(page, "Steering", Cell(1, 0, 2), Plate::Card);
    AddLabel(steering, "Caption", at::AlongTop(80, 30, 30), TextKey::sensitivity, theme::kHeading);
    controls.sensitivitySlider = AddSlider(steering, "sensitivitySlider", at::AlongTop(104, 116, 30));
    AddLabel(steering, "Least", at::BottomLeft({200, 44}, {64, 40}), TextKey::slow, theme::kNote.Left());
    AddLabel(steering, "Most", at::BottomRight({200, 44}, {64, 40}), TextKey::fast, theme::kNote.Right());

    controls.enableSpeedImageToggle =
        AddSwitch(page, Cell(1, 2), "gauge", TextKey::enableSpeed, "enableSpeedImageToggle");
    // Set before the listener is added, so this first value cannot call SetSpeedUIEnable while the
    // window is still being built.
    controls.enableSpeedImageToggle->setIsOn(true);
    controls.enableSpeedImageToggle->onChanged.Add(controls, &SettingManager::SetSpeedUIEnable);
    controls.enableMirrorToggle = AddSwitch(page, Cell(1, 3), "mirror", TextKey::enableMirror, "enableMirrorToggle");
}

void AddSideBar(Object& side, W_MainSetting& panel) {
    panel.infoButton = AddTab(side, "infoButton", at::Top({340, 116}), TextKey::mainSetting, "sliders");
    // Starts at 134, which is the first tab's 116 and a gap of 18.
    panel.controlButton = AddTab(side, "controlButton", at::Top({340, 116}, {0, 134}), TextKey::control, "wheel");
    panel.CloseButton =
        AddButton(side, "CloseButton", at::Bottom({340, 130}), TextKey::resume, {.icon = "play", .color = theme::kGo});
}

void BuildSettings(Object& root) {
    W_MainSetting& panel = root.Add<W_MainSetting>();
    SettingManager& controls = root.Add<SettingManager>();
    // A stored language that is none of ours shows the English texts, so the window must not call it Chinese.
    controls.languageType = LanguageType::ENGLISH;
    Object& window = AddWindow(AddTabPage(root), "Window", at::Centre({1840, 700}, {0, -4}));
    AddSideBar(AddBox(window, "Side", at::Left({340, 622}, {36, 3})), panel);

    // Both pages use this rectangle, so only one of them can usefully be shown at a time. It is 2
    // * 690 + 18 = 1398 wide. With the side bar's 340 and the two margins of 36 that makes 1810 of
    // the window's 1840, so 30 remain between bar and page.
    const Place page = at::Right({2 * kRowSize.x + kGap, 622}, {36, 3});
    panel.InfoWindow = AddBox(window, "InfoWindow", page);
    AddGeneralPage(*panel.InfoWindow, panel, controls);
    panel.ControlWindow = AddBox(window, "ControlWindow", page);
    AddControlPage(*panel.ControlWindow, controls);
}

void BuildMoreGames(Object& root) {
    W_MoreGame& panel = root.Add<W_MoreGame>();
    Object& window = AddWindow(AddTabPage(root), "Window", at::Centre({1500, 620}, {0, -24}), TextKey::moreGame);
    Object& poster = AddBox(window, "Poster", at::Left({850, 484}, {44, -18}));
    // The rays come first and the games cover their middle. At 540 they stand out 28 above and
    // below the poster's 484.
    AddRays(poster, at::Centre({540, 540}));
    AddPicture(poster, "Games", at::Centre({792, 440}), "pictures/more_games");

    // The column starts at 920, because the poster ends at 44 + 850 = 894. It is 1500 - 920 - 40 =
    // 540 wide, enough for the title's 500.
    Layout& offer = AddColumn(window, "Offer", at::Fill(920, 40, 40, kWindowHead), 20);
    AddLabel(offer, "Studio", at::Centre({500, 120}), TextKey::torvix, theme::kTitle.Sized(80));
    panel.MoreGameButton =
        AddButton(offer, "MoreGameButton", at::Centre({440, 124}), TextKey::download, {.icon = "download"});
}

}  // namespace

void DefineSettings() {
    DefineTemplate("UI/W_MainSetting", BuildSettings);
    DefineTemplate("UI/W_MoreGame", BuildMoreGames);
}

}  // namespace content
