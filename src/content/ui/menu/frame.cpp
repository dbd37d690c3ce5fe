/*
 * Builds the frame around the menu pages: the screen wipe, the top bar with profile and purse, and
 * the bottom bar with tabs and the garage's actions. Each builder adds its panel component to the
 * root first, then stores handles to the children in it, and most texts that depend on the player
 * start empty. Shades hang on the root and reach the screen's edges, while the bars stay inside
 * the safe area.
 */
#include "content/ui/kit.h"
#include "content/ui/menu/menu_panels.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"
#include "game/ui/frame/w_top_ui.h"

namespace content {
namespace {

using namespace game;

constexpr vec2 kTabSize{250, 136};
/// The garage's three actions share one place.
constexpr Place kAction = at::BottomRight({470, 144}, {theme::kMargin, theme::kTabBarHeight + 8});

void BuildTransition(Object& root) {
    W_Screen& panel = root.Add<W_Screen>();
    panel.ScreenEft = AddTint(root, "ScreenEft", at::Fill(), kWhite);
    // Each build makes its own material, so changing the wipe on one screen does not touch
    // another.
    panel.ScreenEft->material = std::make_shared<Material>("wipe", Blend::Alpha);
}

void BuildTopBar(Object& root) {
    W_TopUI& panel = root.Add<W_TopUI>();
    AddTint(root, "Shade", at::AlongTop(theme::kTopBarHeight + 20), theme::kShade).setSprite(Art("plates/fade"));
    Object& bar = AddBox(AddSafeArea(root), "Bar", at::AlongTop(theme::kTopBarHeight, 0, theme::kMargin));

    Image& profile = AddPlate(bar, "Profile", at::Left({450, 76}, {50, 0}), Plate::Glass);
    // The badge is 100 wide and the plate starts at 50, so it overlaps the plate's left end by
    // half. It has to be added after the plate to lie on top.
    Image& level = AddPicture(bar, "Level", at::Left({100, 108}, {0, -2}), "pictures/level");
    panel.LvText = AddLabel(level, "LvText", at::Fill(16, 14, 18, 6), {}, theme::kNumerals.Sized(52).Raised());
    AddIcon(profile, at::Left({40, 40}, {64, 0}), "user", theme::kMuted);
    // The insets keep the name clear of its neighbours. The user icon ends at 64 + 40 = 104 and
    // the name starts at 116; the tier picture starts at 450 + 50 - 126 = 374 and the name ends at
    // 366.
    panel.Name = AddLabel(profile, "Name", at::Fill(116, 6, 84, 6), {}, theme::kHeading.Sized(36).Left());
    panel.Name->setWraps(false);
    Image& tier = AddPicture(profile, "Tier", at::Right({126, 110}, {-50, -2}), "pictures/tier");
    panel.chengjiu = AddLabel(tier, "chengjiu", at::Centre({54, 50}, {0, 4}), "-", theme::kNumerals.Sized(40));
    panel.chengjiu->setWraps(false);

    panel.LOGO = AddPicture(bar, "LOGO", at::Centre({396, 90}, {0, -4}), "pictures/logo").object();

    Image& purse = AddPlate(bar, "Purse", at::Right({300, 76}), Plate::Glass);
    AddPicture(purse, "Coin", at::Left({96, 96}, {-40, -2}), "pictures/coin");
    // The coin hangs 40 outside the purse and ends at 56, so the amount starts at 70. Without
    // wrapping, a long amount stays on one line.
    panel.MyCoinText =
        AddLabel(purse, "MyCoinText", at::Fill(70, 4, 28, 4), {}, theme::kNumerals.Sized(52).In(theme::kGold).Right());
    panel.MyCoinText->setWraps(false);
}

Button& AddMenuTab(Layout& row, std::string name, const std::string& icon, TextKey caption) {
    Object& tab = AddBox(row, std::move(name), at::Centre(kTabSize));
    Object& face = AddBox(tab, "Face");
    AddIcon(face, at::Top({66, 66}, {0, 16}), icon, theme::kInk);
    AddLabel(face, "Caption", at::AlongBottom(40, 13, 18), caption, theme::kHeading.Sized(28).In(theme::kInk))
        .setWraps(false);
    return tab.Add<Button>();
}

void AddTabs(Object& bar, W_DownUI& panel) {
    // Six tabs of 250 make 1500, and the 12 covers the row's insets of 6 on either side. The
    // height works likewise: 144 less the 8 below leaves the 136 of a tab. A seventh tab needs a
    // new factor here.
    Image& plate = AddPlate(bar, "TabBar", at::Bottom({kTabSize.x * 6 + 12, 144}, {0, 18}), Plate::TabBar);
    plate.blocksPointer = true;
    Layout& row = AddRow(plate, "Buttons", at::Fill(6, 8, 6, 0), 0);
    row.sharesLength = true;
    panel.CarportButton = AddMenuTab(row, "CarportButton", "car", TextKey::carPort);
    panel.CareerButton = AddMenuTab(row, "CareerButton", "flag", TextKey::gameMode);
    panel.ScoreButton = AddMenuTab(row, "ScoreButton", "trophy", TextKey::leaderboards);
    panel.FreeCoinButton = AddMenuTab(row, "FreeCoinButton", "gift", TextKey::freeCoins);
    panel.OptionsButton = AddMenuTab(row, "OptionsButton", "gear", TextKey::setting);
    panel.MoreGameButton = AddMenuTab(row, "MoreGameButton", "gamepad", TextKey::moreGame);
    panel.SeletImage = AddPlate(plate, "SeletImage", at::Fill(4, 8, 4, 8), Plate::Round, Rgb(0x1c2860)).object();
}

/// The garage tints an offer light green or grey, and chooses which of its two labels shows.
Button& AddOffer(Object& bar, std::string name) {
    Button& button = AddBlankButton(bar, std::move(name), kAction);
    // White leaves a colour as it is, so a disabled offer keeps the light green or grey that the
    // garage gave it.
    button.disabledTint = kWhite;
    button.setShown(false);
    return button;
}

// Puts three buttons on the same spot, and all of them start hidden. Until the garage shows one,
// the place stays empty; two shown at once would cover each other.
void AddCarActions(Object& bar, W_DownUI& panel) {
    constexpr theme::Type kOffer = theme::kNumerals.Sized(58).In(theme::kInk);
    constexpr theme::Type kLocked = theme::kHeading.Sized(34);

    panel.PlayButton = AddBlankButton(bar, "PlayButton", kAction);
    Layout& play = AddRow(*panel.PlayButton, "Face", kButtonFace, 20);
    AddIcon(play, at::Centre({72, 72}), "play");
    // The caption starts at width 0 and takes its width from the word, so the row can lay out icon
    // and text by the real length in each language.
    AddLabel(play, "Caption", at::Centre({0, 110}), TextKey::play, theme::kTitle.Sized(76))
        .setGrow(Text::Grow::Width, 320);
    panel.PlayButton->setShown(false);

    panel.BuyButton = AddOffer(bar, "BuyButton");
    // Both labels of the offer use this place, so only one of them should show at a time. The 256
    // on the right is the price plate's 228, its inset of 20 and a gap of 8.
    const Place besidePrice = at::Fill(20, 18, 256, 4);
    panel.buyText = AddLabel(*panel.BuyButton, "buyText", besidePrice, TextKey::buy, kOffer);
    panel.buyNeedLvText = AddPatternLabel(*panel.BuyButton, "buyNeedLvText", besidePrice, TextKey::requiresLv, kLocked);
    Image& price = AddPlate(*panel.BuyButton, "Price", at::Right({228, 92}, {20, 7}), Plate::Well);
    panel.CarMoneyText = AddCoinAmount(price, "CarMoneyText", at::Centre({210, 80}), {}, 48);

    panel.TestDriveButton = AddOffer(bar, "TestDriveButton");
    // The same scheme mirrored: 20 + 108 for the video plate on the left, and a gap of 12.
    const Place besideVideo = at::Fill(140, 18, 24, 4);
    AddIcon(AddPlate(*panel.TestDriveButton, "Video", at::Left({108, 92}, {20, 7}), Plate::Well), at::Fill(16),
            "video");
    panel.TestDrvieText = AddLabel(*panel.TestDriveButton, "TestDrvieText", besideVideo, TextKey::testDrive, kOffer);
    panel.TestDrvieneedLvText =
        AddPatternLabel(*panel.TestDriveButton, "TestDrvieneedLvText", besideVideo, TextKey::requiresLv, kLocked);
}

void BuildTabBar(Object& root) {
    W_DownUI& panel = root.Add<W_DownUI>();
    Object& bar = AddBox(AddSafeArea(root), "DownUI");
    // The panel gets the rectangle that holds tabs, actions and corner buttons, so moving it moves
    // them together.
    panel.DownUI = UiRect::Of(bar);
    AddTabs(bar, panel);
    AddCarActions(bar, panel);

    // Two buttons share this corner, which works because CarPort2Button is hidden below.
    const Place corner = at::BottomLeft(theme::kIconButtonSize, vec2(theme::kMargin));
    panel.GameCenterButton = AddIconButton(bar, "GameCenterButton", corner, "podium");
    // It would leave the garage without its panel, so the player is not offered it.
    panel.CarPort2Button = AddIconButton(bar, "CarPort2Button", corner, "car");
    panel.CarPort2Button->setShown(false);
}

}  // namespace

void DefineMenuFrame() {
    DefineTemplate("UI/W_Screen", BuildTransition);
    DefineTemplate("UI/W_TopUI", BuildTopBar);
    DefineTemplate("UI/W_DownUI", BuildTabBar);
}

}  // namespace content
