/*
 * Builds five coin windows as templates on one shared frame. Each builder raises a CoinWindow on
 * the root, adds the game component that runs the window, and hands that component the labels and
 * buttons it has to reach. The registering function at the end files the builders under names that
 * the components themselves carry.
 */
#include "content/ui/rewards/pieces.h"
#include "game/ui/pause/legacy/over.h"
#include "game/ui/results/legacy/get_lv_tip.h"
#include "game/ui/tips/legacy/coin_windows.h"
#include "game/ui/tips/w_image_tip.h"

namespace content::rewards {

using namespace engine;

namespace {

/// What the older windows all show: a line of text, a sum of coins and a row of buttons.
struct CoinWindow {
    // The line, the coins and the row are all built inside `window`, and members are initialised
    // in the order of their declaration, so `window` has to stay declared first.
    CoinWindow(Object& root, TextKey title, const Words& words, std::string coinsName)
        : window(AddSlidingPopUp(root, {960, 540}, title)),
          line(AddLabel(window, "Line", at::AlongTop(80, kWindowHead, 60), words)),
          coins(AddCoinAmount(window, std::move(coinsName), at::Centre({800, 110}, {0, 20}), {}, 84)),
          row(AddButtonRow(window)) {}

    // Const, as is its twin below, because it adds to the row behind the reference and changes no
    // member; the builders hold their CoinWindow as const.
    Button& AddDismiss(std::string name) const {
        return AddButton(row, std::move(name), kRowButton, TextKey::back, {"back", theme::kSlate});
    }
    Button& AddVideo(std::string name, TextKey caption) const {
        return AddButton(row, std::move(name), kRowButton, caption, {"video", theme::kGo});
    }

    // The struct is a local of each builder and owns nothing: these refer to widgets in the root's
    // tree, which outlive it.
    Object& window;
    Text& line;
    Text& coins;
    Layout& row;
};

void BuildCoinsReceived(Object& root) {
    const CoinWindow window(root, TextKey::congratulations, TextKey::getGold, "getCoinCount");
    auto& tip = root.Add<game::GetCoinTip>();
    tip.getCoinCount = window.coins;
    tip.cancelButton = window.AddDismiss("cancelButton");
}

void BuildShortage(Object& root) {
    const CoinWindow window(root, TextKey::noGold, TextKey::youHave, "haveCoinText");
    auto& tip = root.Add<game::NoGoldManager>();
    tip.haveCoinText = window.coins;
    tip.cancelButton = window.AddDismiss("cancelButton");
    tip.videoButton = window.AddVideo("videoButton", TextKey::watch);
}

// The price is a constant, so it is written once here and the component is handed only the button.
void BuildSceneSale(Object& root) {
    const CoinWindow window(root, TextKey::tips, TextKey::buyScene, "Price");
    window.coins.setText(std::to_string(game::W_ImageTip::kScenePrice));
    root.Add<game::BuySceneTip>().cancelButton = window.AddDismiss("cancelButton");
}

// The line starts without words; it goes to the component as `lvText` to be filled.
void BuildLevelUp(Object& root) {
    const CoinWindow window(root, TextKey::congratulations, {}, "rewardText");
    auto& tip = root.Add<game::GetLvTip>();
    tip.lvText = window.line;
    tip.rewardText = window.coins;
    tip.closeButton = window.AddDismiss("closeButton");
    tip.tripleButton = window.AddVideo("tripleButton", TextKey::triple);
}

// Unlike the others it has no dismiss button, only the video one.
void BuildContinue(Object& root) {
    const CoinWindow window(root, TextKey::continued, TextKey::crashed, "coinText");
    auto& offer = root.Add<game::OVER>();
    offer.failText = window.line;
    offer.coinText = window.coins;
    offer.slider = AddSlider(window.window, "slider", at::AlongBottom(60, 170, 120));
    // The slider only displays a value, so the player must not be able to drag it.
    offer.slider->setInteractable(false);
    offer.videoButton = window.AddVideo("videoButton", TextKey::relive);
}

}  // namespace

void DefineLegacyWindows() {
    DefineTemplate(game::GetCoinTip::kTemplate, BuildCoinsReceived);
    DefineTemplate(game::NoGoldManager::kTemplate, BuildShortage);
    DefineTemplate(game::BuySceneTip::kTemplate, BuildSceneSale);
    DefineTemplate(game::GetLvTip::kTemplate, BuildLevelUp);
    DefineTemplate(game::OVER::kTemplate, BuildContinue);
}

}  // namespace content::rewards
