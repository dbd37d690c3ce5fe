/*
 * Builds the menu's small notices: a text bubble, the version and exit messages, and the reward
 * for a car. The version and exit messages stretch their root and wire their buttons here, while
 * the bubble and the car notice only store handles in their panels. MainSetting gets a template
 * with nothing but its component.
 */
#include "content/ui/kit.h"
#include "content/ui/menu/menu_panels.h"
#include "game/core/helpers/exit.h"
#include "game/core/helpers/ui_ani_tween.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/legacy/main_setting.h"
#include "game/ui/legacy/w_get_car_tip.h"
#include "game/ui/tips/w_tip_text.h"

namespace content {
namespace {

using namespace game;

void BuildTextTip(Object& root) {
    constexpr vec2 kSize{760, 150};
    W_TipText& panel = root.Add<W_TipText>();
    Button& anywhere = root.Add<Button>();
    // The button covers the root, bubble included, so it gives no visible sign of a press.
    anywhere.pressedScale = 1;
    anywhere.pressedTint = kWhite;

    // It hangs by its right edge, so that it stays on the screen when it is put beside the rightmost mode.
    Place bubble = at::Centre(kSize, {kSize.x / 2, 0});
    // The pivot moves to the right edge, and the offset of 760 / 2 = 380 makes up for it: the
    // bubble still spans -380 to 380. With the pivot alone changed it would span -760 to 0.
    bubble.pivot.x = 1;
    panel.TipImage = AddPlate(root, "TipImage", bubble, Plate::TabBar);
    panel.TipImage->setFill(Image::Fill::Horizontal);
    AddIcon(*panel.TipImage, at::Left({72, 72}, {34, 4}), "info", theme::kAccent);
    panel.TipText = AddLabel(*panel.TipImage, "TipText", at::Fill(128, 18, 30, 10), {},
                             theme::kHeading.Sized(38).In(theme::kInk).Left());
}

/// The notice is the second child.
void BuildVersionTip(Object& root) {
    PlaceAt(root, at::Fill());
    UIAniTween& slide = root.Add<UIAniTween>();
    Object& window = AddWindow(root, "Window", at::Centre({900, 460}), TextKey::tips);
    // Goes on the root and after the window, not inside it; otherwise it would no longer be the
    // second child.
    AddPatternLabel(root, "Notice", at::Centre({780, 180}, {0, 50}), TextKey::versionTip);
    // The lambda keeps a reference to the component. That holds because the button hangs below the
    // same root.
    WireButton(slide, AddButton(window, "OKButton", at::Bottom(theme::kButtonSize, {0, 44}), TextKey::ok),
               [&slide] { slide.DestroyWindow(); });
}

void BuildExitTip(Object& root) {
    PlaceAt(root, at::Fill());
    root.Add<UIAniTween>();
    Exit& exit = root.Add<Exit>();
    Object& window = AddWindow(root, "Window", at::Centre({900, 460}), TextKey::tips);
    AddLabel(window, "Question", at::Centre({780, 180}, {0, 50}), TextKey::exitTip, theme::kHeading);
    Layout& answers = AddRow(window, "Answers", at::AlongBottom(theme::kButtonSize.y, 44));
    const Place answer = at::Centre(theme::kButtonSize);
    WireButton(exit, AddButton(answers, "CancelButton", answer, TextKey::cancel, {.color = theme::kSlate}),
               [&exit] { exit.ClickCanle(); });
    // The manager is looked up when the button is pressed, not when the notice is built.
    WireButton(exit, AddButton(answers, "ExitButton", answer, TextKey::exit), [] { MainUIManager::inst->Tuichu(); });
}

void BuildCarTip(Object& root) {
    W_GetCarTip& panel = root.Add<W_GetCarTip>();
    AddDimmer(root);
    Object& window = AddWindow(root, "Window", at::Centre({900, 620}), TextKey::congratulations);
    // Shares its centre with the trophy and is added before it, so 90 of the rays show on each
    // side: (400 - 220) / 2.
    AddRays(window, at::Centre({400, 400}, {0, 50}));
    AddPicture(window, "TipImage", at::Centre({220, 220}, {0, 50}), "pictures/trophy");
    panel.OKButton = AddButton(window, "OKButton", at::Bottom(theme::kButtonSize, {0, 44}), TextKey::ok);
}

}  // namespace

void DefineMenuNotices() {
    DefineTemplate("UI/W_TipText", BuildTextTip);
    DefineTemplate("UI/VersionTip", BuildVersionTip);
    DefineTemplate("UI/ExitTip", BuildExitTip);
    DefineTemplate("UI/W_GetCarTip", BuildCarTip);
    DefineTemplate("UI/MainSetting", [](Object& root) { root.Add<MainSetting>(); });
}

}  // namespace content
