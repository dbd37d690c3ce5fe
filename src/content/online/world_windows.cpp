/*
 * Builds the two windows that open over a world match: the pause window and the results. Each puts
 * its component on the root, lays a dimmer and a titled window over the whole screen, and binds
 * the buttons to the component's methods. The results component is shared with single-player
 * races, so its solo parts are made too but start hidden.
 */
#include "content/online/screens.h"
#include "game/online/results/network_jiesuan.h"
#include "game/racing/flow/world_pause.h"
#include "game/ui/results/lv_manager.h"

namespace content {
namespace {

using namespace game;

Object& AddOverlayWindow(Object& root, vec2 size, TextKey title) {
    PlaceAt(root, at::Fill());
    // The dimmer is added before the window, so that it lies behind it and not over it.
    AddDimmer(root);
    Object& window = AddWindow(root, "Window", at::Centre(size), title);
    PopIn(window);
    return window;
}

void BuildPause(Object& root) {
    WorldPause& pause = root.Add<WorldPause>();
    Object& window = AddOverlayWindow(root, {940, 440}, TextKey::worldMatch);
    AddIcon(window, at::Top(vec2(130), {0, kWindowHead + 10}), "globe", theme::kMuted);
    // The row spaces the buttons 32 apart, so their own places matter for size alone.
    Layout& buttons = AddRow(window, "Buttons", at::AlongBottom(theme::kButtonSize.y, 56), 32);
    AddButton(buttons, "homeButton", at::Centre(theme::kButtonSize), TextKey::exit, {"exit", theme::kSlate})
        .onClick.Add(pause, &WorldPause::ClickHome);
    AddButton(buttons, "continueButton", at::Centre(theme::kButtonSize), TextKey::continued, {"play"})
        .onClick.Add(pause, &WorldPause::ClickContinue);
}

/// A line of the results. Returns its value, whose parent is the line.
Text& AddLine(Parent lines, std::string name, const std::string& icon, TextKey label, Color color = kWhite) {
    // Across the 760 units, the label runs from 108 to 428 and the value from 428 to 728, so a
    // longer label has to take its room from the value.
    Image& line = AddPlate(lines, "Line", at::Centre({760, 104}), Plate::Well);
    AddIcon(line, at::Left(vec2(56), {28, 0}), icon, theme::kMuted);
    AddLabel(line, "Label", at::Left({320, 80}, {108, 0}), label, theme::kBody.Left());
    return AddLabel(line, std::move(name), at::Right({300, 80}, {32, 0}), {}, theme::kNumerals.In(color).Right());
}

/// What only a single-player race would show.
void AddSoloParts(NetworkJiesuan& results, Object& window, Parent lines, Parent menu) {
    SoloSummary& solo = results.solo;
    solo.menu = menu.object;
    solo.lvManager = results.object().Add<LvManager>();
    solo.earnedText = AddLine(lines, "earnedText", "gift", TextKey::earned, theme::kGold);
    // Hides the whole line, with icon and label, by way of the value's parent.
    solo.earnedText->object().parent()->setShown(false);

    // The negative offset hangs the bar outside the window: 50 high and 80 down, it lies between
    // 80 and 30 units below the lower edge.
    Object& bar = AddBox(window, "Experience", at::Bottom({760, 50}, {0, -80}));
    solo.LvText = AddLabel(bar, "LvText", at::Left({180, 50}), {}, theme::kHeading.Left());
    solo.expTiao = AddProgressBar(bar, "expTiao", at::Fill(200, 0, 0, 0));
    // Fills the same area as the bar and is added after it, so that the figures stand on top.
    solo.expText = AddLabel(bar, "expText", at::Fill(200, 0, 0, 0), {}, theme::kBody.Raised());
    bar.setShown(false);

    // Binds the click before hiding the button, so showing it later is enough to make it work.
    const auto addHidden = [&](std::string name, const std::string& icon, void (NetworkJiesuan::*click)()) -> Object& {
        Button& button = AddIconButton(menu, std::move(name), at::Centre(theme::kIconButtonSize), icon);
        button.onClick.Add(results, click);
        button.setShown(false);
        return button.object();
    };
    solo.nextObj = addHidden("nextObj", "next", &NetworkJiesuan::ClickNext);
    results.reviewsObj = addHidden("reviewsObj", "star", &NetworkJiesuan::ClickReviews);
    results.scoresObj = addHidden("scoresObj", "podium", &NetworkJiesuan::ClickScore);
}

void BuildResults(Object& root) {
    NetworkJiesuan& results = root.Add<NetworkJiesuan>();
    Object& window = AddOverlayWindow(root, {900, 700}, TextKey::summary);
    Layout& lines = AddColumn(window, "Lines", at::Fill(0, 190, 0, kWindowHead), 18);
    results.curScoreText = AddLine(lines, "curScoreText", "overtake", TextKey::score, theme::kAccent);
    results.useTimeText = AddLine(lines, "useTimeText", "clock", TextKey::time);
    results.bestScoreText = AddLine(lines, "bestScoreText", "trophy", TextKey::bestScore, theme::kGold);

    Layout& menu = AddRow(window, "menu", at::AlongBottom(theme::kButtonSize.y, 56));
    AddButton(menu, "home", at::Centre({460, theme::kButtonSize.y}), TextKey::mainMenu, {"home"})
        .onClick.Add(results, &NetworkJiesuan::SetHome);
    // Comes last because it extends the lines and the menu made above.
    AddSoloParts(results, window, lines, menu);
}

}  // namespace

void DefineWorldWindows() {
    DefineTemplate(WorldPause::kTemplate, BuildPause);
    DefineTemplate(NetworkJiesuan::kTemplate, BuildResults);
}

}  // namespace content
