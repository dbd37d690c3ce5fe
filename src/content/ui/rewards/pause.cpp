/*
 * Builds the two panels that can interrupt a race: the pause menu and the offer to carry on after
 * a crash. Each builder adds its game component to the root first, then fills the component's
 * fields with the widgets as it makes them. What the buttons do is left to those components.
 */
#include "content/ui/rewards/pieces.h"
#include "engine/ui/button_key.h"
#include "game/ui/pause/over_update.h"
#include "game/ui/pause/w_over.h"
#include "game/ui/pause/w_pause.h"

namespace content::rewards {

using namespace engine;

namespace {

void BuildPause(Object& root) {
    auto& panel = root.Add<game::W_Pause>();
    Object& window = AddPopUp(root, {680, 690});
    Text& title = AddTitle(window, "Title");
    // The title has no words, so its plate, the text's parent, is cut to a short one that fits the
    // icon put in their place.
    UiRect::Of(*title.object().parent()).setSize({260, 104});
    AddIcon(title, at::Centre({60, 60}), "pause");

    Layout& column = AddColumn(window, "Buttons", at::Fill(0, 40, 0, kWindowHead), 20);
    // One place serves all four buttons, since the column sets them one below the other; only the
    // size matters.
    const Place place = at::Centre({540, 116});
    panel.continueButton = AddButton(column, "continueButton", place, TextKey::resume, {"play"});
    // Ties the Escape key to this button, so that key and touch take the same path.
    panel.continueButton->object().Add<ButtonKey>(Key::Escape);
    panel.restartButton = AddButton(column, "restartButton", place, TextKey::retry, {"restart", theme::kSlate});
    panel.optionsButton = AddButton(column, "optionsButton", place, TextKey::options, {"gear", theme::kSlate});
    panel.homeButton = AddButton(column, "homeButton", place, TextKey::mainMenu, {"home", theme::kSlate});
}

// A dark disc, inset so that the ring shows around it, with the seconds on top.
void AddOfferClock(Object& window, game::W_Over& panel) {
    Object& clock = AddBox(window, "Clock", at::Top({340, 340}, {0, 70}));
    AddPicture(clock, "Face", at::Fill(30), "plates/disc", theme::kInk);
    panel.DownImage = AddPicture(clock, "DownImage", at::Fill(), "hud/gauge_ring", theme::kAccent);
    // A radial fill lets the panel run the ring down around its centre by changing one amount.
    panel.DownImage->setFill(Image::Fill::Radial);
    panel.DownText = AddLabel(clock, "DownText", at::Centre({200, 180}, {-4, 0}), "9", theme::kNumerals.Sized(170));
}

void BuildContinueOffer(Object& root) {
    auto& panel = root.Add<game::W_Over>();
    root.Add<game::OverUpdate>();
    // It opens at the moment of a crash, which is worth seeing.
    Object& window = AddPopUp(root, {960, 670}, {}, theme::kShade.WithAlpha(0.3f));
    panel.titleText = AddTitle(window, "titleText");
    panel.CancelButton = AddCloseButton(window, "CancelButton");
    AddOfferClock(window, panel);
    AddLabel(window, "Offer", at::AlongBottom(64, 190, theme::kMargin), TextKey::continued, theme::kHeading.Sized(50));

    Layout& row = AddButtonRow(window);
    // Blank, because its face is a sum of coins instead of a caption. The sum is turned white to
    // read on the button.
    panel.CoinButton = AddBlankButton(row, "CoinButton", kRowButton);
    panel.needCoinText = AddCoinAmount(*panel.CoinButton, "needCoinText", kButtonFace);
    panel.needCoinText->setColor(kWhite);
    panel.MovieButton = AddButton(row, "MovieButton", kRowButton, TextKey::free, {"video", theme::kGo});
    // The button's own caption doubles as the reward text, so the panel can rewrite it without a
    // second label.
    panel.movieRewardText = CaptionOf(*panel.MovieButton, "movieRewardText");
}

}  // namespace

void DefinePausePanels() {
    DefineTemplate("UI/W_Pause", BuildPause);
    DefineTemplate("UI/W_Over", BuildContinueOffer);
}

}  // namespace content::rewards
