/*
 * Builds three pages of choices: the game modes, the road type and the scene. They share one
 * pattern: a helper makes a card that is a button, the panel stores it, and a lock is then laid
 * over the cards that can be closed. The cards must be stored first, because the locks are
 * attached through the panel's handles.
 */
#include "content/ui/kit.h"
#include "content/ui/menu/menu_panels.h"
#include "game/core/user_info.h"
#include "game/ui/modes/w_choose_scene.h"
#include "game/ui/modes/w_game_mode.h"
#include "game/ui/modes/w_way.h"
#include "game/ui/tips/w_image_tip.h"

namespace content {
namespace {

using namespace game;

constexpr float kCaptionHeight = 130;

/// A card with a drawing from art/cards, at the drawing's own size, over a caption.
Button& AddChoice(Parent parent, std::string name, float x, const std::string& drawing, TextKey caption) {
    // The card takes its width from the drawing and adds the caption's height below it, so a
    // drawing of 400 by 500 would give a card of 400 by 630. New art changes the card's size, but
    // not the fixed x of its neighbours.
    const vec2 size = Art("cards/" + drawing)->size;
    Button& card = AddCardButton(parent, std::move(name), at::Centre(size + vec2(0, kCaptionHeight), {x, -30}));
    AddPicture(card, "Drawing", at::Top(size), "cards/" + drawing);
    AddTint(card, "Rule", at::AlongTop(8, size.y), theme::kAccent);
    // The caption is 106 high and ends 12 above the card's lower edge, which leaves 12 under the
    // drawing: 8 for the rule and 4 of space.
    AddLabel(card, "Caption", at::AlongBottom(kCaptionHeight - 24, 12, 20), caption, theme::kTitle).setWraps(false);
    return card;
}

/// Covers a card. The lock's first child is the reason for it.
Object& AddLock(Button& card, std::string name, std::string textName, Handle<Text>& text) {
    Image& lock = AddPlate(card, std::move(name), at::Fill(), Plate::Round, theme::kShade);
    // Added before the padlock, which keeps it the lock's first child. It starts empty, and the
    // handle goes out through the parameter so that the panel can fill in the reason.
    text = AddLabel(lock, std::move(textName), at::Centre({340, 120}, {0, -40}), {}, theme::kHeading.Sized(38));
    AddPicture(lock, "Lock", at::Centre({128, 128}, {0, 100}), "pictures/lock");
    return lock.object();
}

void BuildModes(Object& root) {
    W_GameMode& panel = root.Add<W_GameMode>();
    Object& page = AddTabPage(root);
    AddLabel(page, "Title", at::Centre({1720, 90}, {0, 325}), TextKey::gameMode, theme::kTitle.Sized(64).Left());

    // The cards stand 440 apart and symmetrically around the centre. The career card is the one
    // without a lock.
    panel.CareerButton = AddChoice(page, "CareerButton", -660, "career", TextKey::career);
    panel.EndLessButton = AddChoice(page, "EndLessButton", -220, "endless", TextKey::endless);
    panel.SpeedButton = AddChoice(page, "SpeedButton", 220, "speed", TextKey::speedMode);
    panel.NetworkButton = AddChoice(page, "NetworkButton", 660, "online", TextKey::online);
    panel.EndlessLock = AddLock(*panel.EndLessButton, "EndlessLock", "endlessLvText", panel.endlessLvText);
    panel.SpeedLock = AddLock(*panel.SpeedButton, "SpeedLock", "speedLvText", panel.speedLvText);
    panel.NetworkLock = AddLock(*panel.NetworkButton, "NetworkLock", "networkLvText", panel.networkLvText);
}

Button& AddRoad(Object& window, std::string name, float x, const std::string& art, TextKey caption) {
    Button& card = AddChoice(window, std::move(name), x, art, caption);
    // One name serves two drawings, so "one_way" must exist under both "cards/" and "pictures/".
    AddPicture(card, "Sign", at::TopLeft({112, 112}, {20, 20}), "pictures/" + art);
    return card;
}

void BuildRoads(Object& root) {
    W_Way& panel = root.Add<W_Way>();
    Button& background = root.Add<Button>();
    // The button lies on the root, which contains the whole window. With neutral values a press on
    // the background neither shrinks nor tints it.
    background.pressedScale = 1;
    background.pressedTint = kWhite;
    AddDimmer(root);

    Object& window = AddWindow(root, "Window", at::Centre({1200, 650}), TextKey::selectLevel);
    PopIn(window);
    panel.OneWayButton = AddRoad(window, "OneWayButton", -285, "one_way", TextKey::oneWay);
    panel.TwoWayButton = AddRoad(window, "TwoWayButton", 285, "two_way", TextKey::twoWay);
    panel.TwoWayLockImage = AddLock(*panel.TwoWayButton, "TwoWayLockImage", "lvTipText", panel.lvTipText);

    // Only a sign: a touch on it, as on anything but a road, reaches the background.
    Image& close =
        AddPicture(window, "Close", at::TopRight({104, 104}, {-30, -34}), "plates/button_round", theme::kSlate);
    AddIcon(close, at::Centre({52, 52}, {0, 4}), "close");
}

Button& AddScene(Object& page, int number) {
    // The object's name has two digits, "Scene02Button", while the sprite is asked for with the
    // plain number, "2".
    const std::string name = fmt::format("Scene{:02}Button", number);
    // Scene 2 is the middle one: numbers 1, 2 and 3 land at -620, 0 and 620. With cards 592 wide,
    // that leaves 28 between them.
    Button& card = AddCardButton(page, name, at::Centre({592, 520}, {(number - 2) * 620.0f, 0}));
    AddFramedPicture(card, "Picture", at::Top({568, 368}, {0, 12}), UserInfo::GetSceneSprite(std::to_string(number)));
    AddLabel(card, "Number", at::BottomLeft({160, 120}, {36, 14}), fmt::format("{:02}", number),
             theme::kTitle.Sized(84).Left());
    Image& play = AddPlate(card, "Play", at::BottomRight({260, 100}, {22, 24}), Plate::Button, theme::kAccent);
    AddIcon(play, at::Centre({54, 54}, {0, 7}), "play");
    return card;
}

Object& AddPriceLock(Button& card, std::string name) {
    Object& lock = AddBox(card, std::move(name));
    // Same size and place as the picture in AddScene, so that the shade covers it exactly. Change
    // both together.
    Image& shade = AddPlate(lock, "Shade", at::Top({568, 368}, {0, 12}), Plate::Round, theme::kShade.WithAlpha(0.4f));
    AddPicture(shade, "Lock", at::Centre({128, 128}), "pictures/lock");
    // Lies over the Play plate and reaches 2 further on each side: it spans 20 to 284 from the
    // right, and Play spans 22 to 282. A locked scene thus shows its price instead of Play.
    Image& price = AddPlate(lock, "Price", at::BottomRight({264, 104}, {20, 22}), Plate::Well);
    AddCoinAmount(price, "Amount", at::Fill(), std::to_string(W_ImageTip::kScenePrice));
    return lock;
}

void BuildScenes(Object& root) {
    W_ChooseScene& panel = root.Add<W_ChooseScene>();
    Object& page = AddFullPage(root);
    panel.CloseButton = AddBackButton(page, "CloseButton", TextKey::selectLevel);
    panel.Scene01Button = AddScene(page, 1);
    panel.Scene02Button = AddScene(page, 2);
    panel.Scene03Button = AddScene(page, 3);
    panel.Scene02Lock = AddPriceLock(*panel.Scene02Button, "Scene02Lock");
    panel.Scene03Lock = AddPriceLock(*panel.Scene03Button, "Scene03Lock");
}

}  // namespace

void DefineModeChoices() {
    DefineTemplate("UI/W_GameMode", BuildModes);
    DefineTemplate("UI/W_Way", BuildRoads);
    DefineTemplate("UI/W_ChooseScene", BuildScenes);
}

}  // namespace content
