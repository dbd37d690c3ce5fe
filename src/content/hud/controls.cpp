/*
 * Builds three alternative sets of driving controls, for tilting, arrows and a wheel, under one
 * root object apiece. A set wires its buttons and keys straight to the car and appends what it
 * made to the HUD's lists, so the order of building fixes the order in them: tilt, buttons, wheel.
 * ControlLayout itself is a local helper. The handlers are bound to the car and not to the layout,
 * which is gone when AddControls returns.
 */
#include "content/hud/pieces.h"
#include "engine/ui/button_key.h"
#include "game/racing/driving/fangxiangpan.h"
#include "game/racing/driving/key_tilt.h"

namespace content::hud {

using namespace engine;
using game::CarManager;

namespace {

// Targets, which are larger than their pictures and meet one another, so that a thumb cannot fall between them.
constexpr vec2 kThrottleSize{250, 360};
constexpr vec2 kBrakeSize{250, 250};
constexpr vec2 kArrowSize{260, 280};
constexpr vec2 kNitroSize{210, 210};
constexpr vec2 kWheelSize{400, 400};
constexpr Color kSeeThrough{1, 1, 1, 0.85f};

/// One control mode's set of controls.
class ControlLayout {
public:
    ControlLayout(Object& parent, std::string name, game::RaceHud& hud, CarManager& car)
        : root(AddBox(parent, std::move(name))), hud_(hud), car_(car) {
        hud.caozuoObj.push_back(root);
    }

    void AddPedals(const Place& brakePlace) {
        Button& throttle = AddHeld("Throttle", at::BottomRight(kThrottleSize), Key::Up, &CarManager::ClickYoumen,
                                   &CarManager::ClickUpYoumen);
        AddPicture(throttle, "Pedal", at::Bottom({180, 305}, {-8, kEdge}), "hud/throttle", kSeeThrough);
        Button& brake = AddHeld("Brake", brakePlace, Key::Down, &CarManager::ClickShache, &CarManager::ClickUpShache);
        AddPicture(brake, "Pedal", at::Bottom({204, 190}, {8, kEdge}), "hud/brake", kSeeThrough);
        // Goes in as a pair, throttle before brake, so a set takes up two neighbouring entries
        // here but one in caozuoObj.
        hud_.controlButtons.push_back(throttle.object());
        hud_.controlButtons.push_back(brake.object());
    }

    void AddArrows() {
        DressArrow(AddHeld("Left", at::BottomLeft(kArrowSize, {10, 0}), Key::Left, &CarManager::ClickZuoButton,
                           &CarManager::ClickUpZuoButton),
                   "left");
        // Starts at 270, exactly where the left arrow's target, 260 wide from 10, ends.
        DressArrow(AddHeld("Right", at::BottomLeft(kArrowSize, {10 + kArrowSize.x, 0}), Key::Right,
                           &CarManager::ClickYouButton, &CarManager::ClickUpYouButton),
                   "right");
    }

    void AddWheel() {
        Object& column = AddBox(root, "Column", at::Centre(kWheelSize));
        UiRect& unturned = UiRect::Of(column);
        // With both anchors at the parent's zero corner, the position set next is measured from
        // there: half the wheel's size plus the margin gives {260, 210}.
        unturned.setAnchors({}, {});
        unturned.setAnchoredPosition(kWheelSize / 2.0f + vec2(60, 10));
        car_.fangxiangpan =
            AddPicture(column, "fangxiangpan", at::Fill(), "hud/wheel", kSeeThrough).object().Add<game::Fangxiangpan>();
        // The component sits on the picture and is handed the box around it, which turning the
        // picture does not affect.
        car_.fangxiangpan->parentRect = unturned;
    }

    void AddNitro() {
        // Keeps 12 clear of the throttle's width, at 262 from the right. Where the brake is beside
        // the throttle, this starts at 234 from the bottom and overlaps the top 16 of the brake's
        // target.
        const Place place = at::BottomRight(kNitroSize, {kThrottleSize.x + 12, kBrakeSize.y - 16});
        Image& face = AddPicture(root, "Nitro", place, "hud/nitro_empty");
        Image& bar = AddPicture(face, "danqitiao", at::Fill(), "hud/gauge_ring");
        bar.setFill(Image::Fill::Radial);
        bar.setFillAmount(0);
        // Acts on the press alone, so it does not go through AddHeld, which also wires a release.
        face.object().Add<Button>().onPress.Add(car_, &CarManager::ClickDanqiButton);
        face.object().Add<ButtonKey>(Key::Space);
        // The three lists grow together and a set calls this once, so one index finds a set's
        // button, face and gauge.
        hud_.danqiObj.push_back(face.object());
        hud_.danqiImages.push_back(face);
        hud_.danqitiao.push_back(bar);
    }

    Object& root;

private:
    using Action = void (CarManager::*)();

    Button& AddHeld(std::string name, const Place& place, Key key, Action press, Action release) {
        Button& button = AddBox(root, std::move(name), place).Add<Button>();
        button.pressedScale = 0.9f;
        button.pressedTint = {0.55f, 0.9f, 1};
        button.onPress.Add(car_, press);
        button.onRelease.Add(car_, release);
        button.object().Add<ButtonKey>(key);
        return button;
    }

    static void DressArrow(Button& button, const std::string& icon) {
        AddIcon(AddPicture(button, "Pad", at::Centre({220, 220}), "hud/pad"), at::Centre({130, 130}), icon);
    }

    game::RaceHud& hud_;
    CarManager& car_;
};

}  // namespace

void AddControls(Object& root, game::RaceHud& hud, CarManager& car) {
    const Place besideThrottle = at::BottomRight(kBrakeSize, {kThrottleSize.x, 0});
    hud.danqiSprites = {Art("hud/nitro_ready"), Art("hud/nitro_empty")};

    ControlLayout tilt(root, "TiltControls", hud, car);
    tilt.root.Add<game::KeyTilt>();
    tilt.AddNitro();
    // This set has no steering buttons on screen, so the bottom left corner is free for the brake.
    tilt.AddPedals(at::BottomLeft(kBrakeSize, {10, 0}));

    ControlLayout buttons(root, "ButtonControls", hud, car);
    buttons.AddArrows();
    buttons.AddNitro();
    buttons.AddPedals(besideThrottle);

    ControlLayout wheel(root, "WheelControls", hud, car);
    wheel.AddWheel();
    wheel.AddNitro();
    wheel.AddPedals(besideThrottle);
}

}  // namespace content::hud
