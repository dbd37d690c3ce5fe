/*
 * Assembles the head-up display under the race controller and stores the parts that the game
 * drives in the controller's fields. Most of it hangs in a safe area inside the UI box, while the
 * countdown is a separate child of the controller, so hiding one leaves the other alone.
 */
#include "content/hud/hud.h"

#include "content/hud/pieces.h"
#include "engine/ui/button_key.h"
#include "engine/ui/mesh_effects.h"
#include "game/racing/flow/go_manager.h"

namespace content {

using namespace engine;

namespace {

Button& AddCornerButton(Object& root, std::string name, int column, const std::string& icon, Key key) {
    constexpr float kSize = 108, kGap = 16;
    // Columns are 108 + 16 = 124 units apart: column 0 starts at x = 28, column 1 at 152.
    const Place place = at::TopLeft(vec2(kSize), {hud::kEdge + column * (kSize + kGap), 20});
    Object& button = AddPicture(root, std::move(name), place, "hud/pad").object();
    AddIcon(button, at::Centre(vec2(54)), icon);
    button.Add<ButtonKey>(key);
    return button.Add<Button>();
}

}  // namespace

Text& hud::AddRimmedLabel(Parent parent, std::string name, const Place& place, const Words& words, float size,
                          Color color) {
    Text& label = AddLabel(parent, std::move(name), place, words, theme::kNumerals.Sized(size).In(color));
    label.setWraps(false);
    // The rim grows with the letters: size 40 gives 2.5, size 240 gives 7.5.
    label.object().Add<Outline>(theme::kInk, 1.5f + size / 40);
    return label;
}

void DefineHud() {
    // The template and the countdown in BuildHud come from the same builder, so a change there
    // reaches both.
    DefineTemplate(game::GOManager::kTemplate, hud::BuildCountdown);
}

void BuildHud(game::MatchUIManger& race, game::CarManager& car) {
    race.UI = AddBox(race, "UI");
    Object& root = AddSafeArea(*race.UI);
    hud::AddPopups(root, race, car);
    hud::AddReadouts(root, race);
    hud::AddLiveBoard(root, race);
    hud::AddControls(root, race, car);

    AddCornerButton(root, "CameraButton", 0, "camera", Key::C).onClick.Add(race, &game::MatchUIManger::ClickCamera);
    Button& pause = AddCornerButton(root, "pauseButton", 1, "pause", Key::Escape);
    pause.onClick.Add(race, &game::MatchUIManger::ClickPause);
    race.pauseButton = pause.object();

    race.go = race.object().CreateChild("go");
    // Hidden before it is filled, so that the countdown waits until something shows it.
    race.go->setShown(false);
    hud::BuildCountdown(*race.go);
}

}  // namespace content
