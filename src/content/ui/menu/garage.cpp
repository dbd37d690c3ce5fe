/*
 * Builds the garage page between the top bar and the tab bar: the car's name, arrows to either
 * side, two switches and a strip of four stats. W_Main is added first and collects the handles.
 * The name and the stat values start empty, and AddStat writes straight into the panel's fields
 * through the references in Stat.
 */
#include "content/ui/kit.h"
#include "content/ui/menu/menu_panels.h"
#include "game/ui/garage/w_main.h"

namespace content {
namespace {

using namespace game;

// Filled by position, so the order matters: valueName and barName have the same type, and swapping
// them would still compile. The two references must name fields of the panel, because AddStat
// assigns the new children to them.
struct Stat {
    const char* icon;
    TextKey caption;
    const char* valueName;
    Handle<Text>& value;
    const char* barName;
    Handle<Image>& bar;
};

void AddStat(Layout& row, const Stat& stat) {
    Object& box = AddBox(row, "Stat", at::Centre({286, 116}));
    AddIcon(box, at::TopLeft({68, 68}, {0, 10}), stat.icon, theme::kAccent);
    AddLabel(box, "Caption", at::TopLeft({204, 36}, {82, 0}), stat.caption, theme::kNote.Sized(28).Left());
    stat.value = AddLabel(box, stat.valueName, at::TopLeft({204, 58}, {82, 30}), {}, theme::kNumerals.Sized(46).Left());

    Image& track = AddPlate(box, "Track", at::AlongBottom(16, 6), Plate::Pill, theme::kSlate.WithAlpha(0.45f));
    // The bar is as wide as its box, so at full length it covers the track exactly. Change 286
    // here and in the box together.
    stat.bar = AddPlate(track, stat.barName, at::Left({286, 16}), Plate::Pill, theme::kAccent);
}

void AddStats(Object& page, W_Main& panel) {
    Image& plate = AddPlate(page, "carTip", at::BottomLeft({1330, 144}, {theme::kMargin, 8}), Plate::Glass);
    // Four boxes of 286 and three gaps of 40 take 1264 of the plate's 1330.
    Layout& row = AddRow(plate, "Stats", at::Fill(), 40);
    AddStat(row,
            {"gauge", TextKey::maxSpeed, "speedTipText", panel.speedTipText, "speedLineImage", panel.speedLineImage});
    AddStat(row, {"bolt", TextKey::upSpeed, "upSpeedTipText", panel.upSpeedTipText, "upspeedLineImage",
                  panel.upspeedLineImage});
    AddStat(row, {"brake", TextKey::brake, "brakeTipText", panel.brakeTipText, "brakeLineImage", panel.brakeLineImage});
    AddStat(row, {"star", TextKey::score, "scoreTipText", panel.scoreTipText, "scoreLineImage", panel.scoreLineImage});
}

void AddSwitches(Object& page, W_Main& panel) {
    constexpr vec2 kSize = theme::kIconButtonSize;
    panel.enginSoundButton =
        AddIconButton(page, "enginSoundButton", at::TopRight(kSize, {theme::kMargin, 20}), "engine");
    panel.LightButton =
        AddIconButton(page, "LightButton", at::TopRight(kSize, {theme::kMargin + 140, 20}), "headlight");
    // A disc within a disc: the inner one is 38 - 2 * 6 = 26 wide, and the panel holds it as the
    // lamp's picture.
    Image& socket = AddPicture(*panel.LightButton, "Socket", at::TopRight({38, 38}), "plates/disc", theme::kInk);
    panel.lightImage = AddPicture(socket, "lightImage", at::Fill(6), "plates/disc");
}

void BuildGarage(Object& root) {
    W_Main& panel = root.Add<W_Main>();
    Object& page = AddBox(AddSafeArea(root), "Page", at::Fill(0, theme::kTabBarHeight, 0, theme::kTopBarHeight));

    // The showroom's light bars pass behind the name.
    AddTint(page, "Shade", at::TopLeft({1000, 520}, {-300, -180}), theme::kShade.WithAlpha(1))
        .setSprite(Art("plates/glow"));
    panel.nameText = AddLabel(page, "nameText", at::TopLeft({700, 120}, {theme::kMargin + 6, 6}), {},
                              theme::kTitle.Sized(96).Left());
    // Starts at 128, just below the name, which ends at 6 + 120 = 126.
    AddPicture(page, "Flourish", at::TopLeft({192, 48}, {theme::kMargin + 8, 128}), "plates/chequer", theme::kAccent);
    panel.leftButton = AddIconButton(page, "leftButton", at::Left({140, 140}, {theme::kMargin, 30}), "left");
    panel.rightButton = AddIconButton(page, "rightButton", at::Right({140, 140}, {theme::kMargin, 30}), "right");
    AddSwitches(page, panel);
    AddStats(page, panel);
}

}  // namespace

void DefineGarage() {
    DefineTemplate("UI/W_Main", BuildGarage);
}

}  // namespace content
