/*
 * Builds the display's passing messages: overtake gains on both sides, the checkpoint gain, the
 * combo ring and the mission banner. The gains share Float, which gives an object an animation
 * that ends by hiding it, so game code has to set the text and show it. The combo and the mission
 * banner are moved by components of their own instead. Handles to the parts go into the race
 * controller's fields.
 */
#include "content/hud/pieces.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/hud/followers.h"
#include "game/racing/hud/game_mode_tip.h"
#include "game/racing/hud/score_tip.h"

namespace content::hud {

using namespace engine;

namespace {

constexpr int kTipsPerSide = 3;
constexpr float kTipSeconds = 0.9f;
constexpr float kCheckpointTipSeconds = 1.6f;
constexpr float kRiseUnits = 50;

/// Whenever it is shown, the object springs up, rises, shrinks away and hides itself again. Fading would let
/// the dark rim show through its letters.
void Float(Object& tip, float seconds) {
    // The resting position is read once, here, so that repeated showings do not climb higher and
    // higher.
    const vec2 start = UiRect::Of(tip).anchoredPosition();
    const auto pose = [&tip, start, seconds](float time) {
        const float way = time / seconds;
        // Springs from 0.6 to full size in the first 0.16 seconds.
        const float grown = 0.6f + 0.4f * Overshoot(Clamp01(time / 0.16f));
        // The factor stays at 1 until a quarter of the time is left, then falls to 0. A tip of 0.9
        // seconds starts to shrink at 0.675.
        tip.setLocalScale(vec3(grown * EaseOut(Clamp01((1 - way) * 4))));
        UiRect::Of(tip).setAnchoredPosition(start + vec2(0, kRiseUnits * EaseOut(way)));
    };
    // Hiding goes through the ScoreTip component, which is added here for that purpose.
    const auto hide = [&end = tip.Add<game::ScoreTip>()] { end.SetTipDestroy(); };
    tip.Add<Animator>(Animation{.seconds = seconds, .pose = pose, .cues = {{seconds, hide}}});
    tip.setShown(false);
}

std::vector<Handle<Object>> AddOvertakeTips(Object& root, std::string name, float side) {
    Object& stack = AddBox(root, std::move(name), at::Centre({}, {side * 400, 40}));
    stack.Add<game::CarTip>();
    std::vector<Handle<Object>> tips;
    for (int i = 0; i < kTipsPerSide; ++i) {
        // Each further tip sits lower and further out: on the right side the third is at (120,
        // -224) from the stack's middle.
        const Place place = at::Centre({260, 80}, vec2(side * 60, -112) * static_cast<float>(i));
        Object& tip = AddRimmedLabel(stack, "Points", place, {}, 72, theme::kGold).object();
        // As a child of the points label it springs, rises and hides with it, and needs no
        // animation of its own.
        AddRimmedLabel(tip, "Seconds", at::Centre({220, 50}, {0, -54}), {}, 42, kCyan);
        Float(tip, kTipSeconds);
        tips.push_back(tip);
    }
    return tips;
}

void AddCombo(Object& root, game::RaceHud& hud, game::CarManager& car) {
    Object& hanger = AddBox(root, "Combo", at::TopLeft({170, 170}, {352, 150}));
    auto& follower = hanger.Add<game::MatchUITip>();
    // The player's car is dereferenced at once, so it must exist before the display is built.
    follower.car = game::MyCar::Inst()->object();
    follower.carManager = car;

    hud.comboObj = AddBox(hanger, "comboObj");
    AddPicture(*hud.comboObj, "Disc", at::Fill(12), "plates/disc", theme::kInk.WithAlpha(0.7f));
    hud.comboImage = AddPicture(*hud.comboObj, "comboImage", at::Fill(), "hud/gauge_ring", theme::kAccent);
    // A radial fill lets the ring show a share of its circle.
    hud.comboImage->setFill(Image::Fill::Radial);
    hud.comboText = AddLabel(*hud.comboObj, "comboText", at::Centre({104, 70}), {}, theme::kNumerals.Sized(62));
    hud.comboText->setWraps(false);
    PopIn(*hud.comboObj);
}

void AddMissionTip(Object& root, game::RaceHud& hud) {
    // Hangs from the middle of the top edge at the waiting height, ready to be slid from there.
    const Place waiting{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, game::RaceHud::kWaitingY}, {1000, 100}};
    hud.gameModeTip = AddPlate(root, "gameModeTip", waiting, Plate::Glass).object();
    Image& badge = AddPlate(*hud.gameModeTip, "Badge", at::Left({76, 76}, {12, 0}), Plate::Round, theme::kAccent);
    AddIcon(badge, at::Centre({50, 50}), "flag");
    hud.gameModeTip->Add<game::GameModeTip>().gameInfoText =
        AddPatternLabel(*hud.gameModeTip, "gameInfoText", at::Fill(110, 10, 40, 10), TextKey::mission, theme::kHeading);
}

}  // namespace

void AddPopups(Object& root, game::RaceHud& hud, game::CarManager& car) {
    hud.leftTips = AddOvertakeTips(root, "leftTips", -1);
    hud.rightTips = AddOvertakeTips(root, "rightTips", 1);
    AddCombo(root, hud, car);
    AddMissionTip(root, hud);
    hud.addTimeTip = AddRimmedLabel(root, "addTimeTip", at::Centre({500, 130}, {0, 210}), {}, 120, kCyan);
    Float(hud.addTimeTip->object(), kCheckpointTipSeconds);
}

}  // namespace content::hud
