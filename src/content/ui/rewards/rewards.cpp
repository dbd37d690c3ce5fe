/*
 * Gathers the definitions of all reward panels behind one call, and holds the pieces their
 * builders share: the pop-up frames, the button row, the video button and its sticker.
 */
#include "content/ui/rewards/rewards.h"

#include "content/ui/rewards/pieces.h"
#include "game/core/helpers/ui_ani_tween.h"

namespace content {

using namespace engine;

void DefineRewardPanels() {
    rewards::DefineResults();
    rewards::DefinePausePanels();
    rewards::DefineTips();
    rewards::DefineLegacyWindows();
}

namespace rewards {

VideoButton AddVideoButton(Parent parent, std::string name, const Place& place, std::string coinsName) {
    Button& button = AddBlankButton(parent, std::move(name), place, theme::kGo);
    Object& face = AddBox(button, "Face", kButtonFace);
    AddIcon(face, at::Left({64, 64}, {8, 0}), "video");
    // The width left beside the icon, 276 on a button of 400. The place must therefore carry a
    // real width, well above 124.
    Text& coins = AddCoinAmount(face, std::move(coinsName), at::Right({place.size.x - 124, 70}), {}, 50);
    coins.setColor(kWhite);
    return {button, coins};
}

Text& AddFactorSticker(Button& button, std::string name) {
    // Negative offsets hang the sticker over the button's corner. The text is a child of the plate
    // and tilts with it; BuildRewardTip finds the plate as the text's parent, so nothing may come
    // between them.
    Image& sticker = AddPlate(button, "doubleImage", at::TopRight({112, 56}, {-16, -32}), Plate::Pill, theme::kGold);
    sticker.object().setLocalAngles({0, 0, -8});
    return AddLabel(sticker, std::move(name), at::Fill(8, 0, 8, 0), {}, theme::kNumerals.Sized(42).In(theme::kInk));
}

Object& AddPopUp(Object& root, vec2 size, const Words& title, Color shade) {
    // Lowered so that window and ribbon together are centred, and clear of a banner along either edge.
    constexpr vec2 kLowered{0, -26};
    PlaceAt(root, at::Fill());
    // Added before the window so that it lies behind it. Only the window pops in.
    AddDimmer(root, shade);
    Object& window = AddWindow(root, "Window", at::Centre(size, kLowered), title);
    PopIn(window);
    return window;
}

Object& AddSlidingPopUp(Object& root, vec2 size, const Words& title) {
    constexpr float kBeyondTheSlide = -2200;
    PlaceAt(root, at::Fill());
    root.Add<game::UIAniTween>();
    // The shade moves with the sliding root. Reaching 2200 past both sides, more than the 1920 of
    // the design, it keeps the screen covered on the way.
    PlaceAt(AddDimmer(root).object(), at::Fill(kBeyondTheSlide, 0, kBeyondTheSlide, 0));
    return AddWindow(root, "Window", at::Centre(size), title);
}

Layout& AddButtonRow(Parent window) {
    return AddRow(window, "Buttons", at::AlongBottom(theme::kButtonSize.y, 46), 32);
}

}  // namespace rewards
}  // namespace content
