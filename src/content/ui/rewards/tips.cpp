/*
 * Builds the tips about coins: the reward pop-up, the free coins page of the menu and the question
 * about mirror mode. The first two hand their widgets to a game component, while the mirror
 * question wires its buttons straight to the component's methods. They differ in their frame: a
 * window that pops in, a tab page without a shade, and a root that slides.
 */
#include "content/ui/rewards/pieces.h"
#include "game/ui/tips/image_tip_update.h"
#include "game/ui/tips/mirror_tip.h"
#include "game/ui/tips/w_watch_ad.h"

namespace content::rewards {

using namespace engine;

namespace {

void BuildRewardTip(Object& root) {
    auto& tip = root.Add<game::W_ImageTip>();
    root.Add<game::ImageTipUpdate>();
    Object& window = AddPopUp(root, {980, 760});
    tip.titleText = AddTitle(window, "titleText");
    AddRays(window, at::Centre({520, 520}, {0, 76}));
    tip.InfoText = AddLabel(window, "InfoText", at::AlongTop(60, 84, 60));
    tip.TipImage = AddPicture(window, "TipImage", at::Centre({560, 290}, {0, 76}), "pictures/coins");
    tip.rewardText = AddCoinAmount(window, "rewardText", at::Bottom({800, 110}, {0, 186}), {}, 84);

    // Two buttons of 380 with a gap of 32 take 792 of the window's 980. All three would take 1204,
    // so at least one has to be hidden.
    Layout& row = AddButtonRow(window);
    tip.CloseButton = AddButton(row, "CloseButton", kRowButton, TextKey::cancel, {"close", theme::kSlate});
    tip.CloseText = CaptionOf(*tip.CloseButton, "CloseText");
    // Has no caption yet; the label is handed over as `OKText` for the component to fill.
    tip.OKButton = AddButton(row, "OKButton", kRowButton, {}, {"check"});
    tip.OKText = CaptionOf(*tip.OKButton, "OKText");
    const VideoButton video = AddVideoButton(row, "MovieButton", kRowButton, "movieRewardText");
    tip.MovieButton = video.button;
    tip.movieRewardText = video.coins;
    tip.doubleText = AddFactorSticker(video.button, "doubleText");
    // The sticker's plate is the parent of its text, and the tip needs it to hide the whole
    // sticker, not just the figure.
    tip.doubleImage = tip.doubleText->object().parent()->Get<Image>();
}

void BuildFreeCoins(Object& root) {
    auto& panel = root.Add<game::W_WatchAD>();
    Object& window = AddWindow(AddTabPage(root), "Window", at::Centre({1240, 600}, {0, -20}), TextKey::freeCoins);
    AddRays(window, at::Left({560, 560}, {40, -10}));
    AddPicture(window, "TipImage", at::Left({440, 400}, {100, -10}), "pictures/coins");
    AddLabel(window, "InfoText", at::Right({520, 190}, {70, 76}), TextKey::whatchAD, theme::kHeading.Sized(56));
    const VideoButton video =
        AddVideoButton(window, "MovieButton", at::Right({440, 136}, {110, -120}), "movieRewardText");
    panel.MovieButton = video.button;
    panel.movieRewardText = video.coins;
}

void BuildMirrorQuestion(Object& root) {
    auto& tip = root.Add<game::MirrorTip>();
    Object& window = AddSlidingPopUp(root, {960, 580}, TextKey::enableMirror);
    AddIcon(window, at::Top({150, 150}, {0, kWindowHead}), "mirror", theme::kMuted);
    // The insets leave 150 units for the question, between the icon above and the buttons, whose
    // tops are at 162 from the lower edge.
    AddLabel(window, "Question", at::Fill(80, 190, 80, 240), TextKey::mirrorTip, theme::kBody.Sized(42));
    Layout& row = AddButtonRow(window);
    // The lambdas hold `tip` by reference, which works because the component sits on the root
    // above the buttons.
    game::WireButton(tip, AddButton(row, "CancelButton", kRowButton, TextKey::cancel, {"close", theme::kSlate}),
                     [&tip] { tip.clickCanle(); });
    game::WireButton(tip, AddButton(row, "OKButton", kRowButton, TextKey::ok, {"check"}), [&tip] { tip.clickOk(); });
}

}  // namespace

void DefineTips() {
    DefineTemplate("UI/W_ImageTip", BuildRewardTip);
    DefineTemplate("UI/W_WatchAD", BuildFreeCoins);
    DefineTemplate(game::MirrorTip::kTemplate, BuildMirrorQuestion);
}

}  // namespace content::rewards
