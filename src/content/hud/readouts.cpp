/*
 * Builds the lasting readouts: clock and score in a column on the left, the speed dial, and the
 * goal panel with its progress bar. Construction fills the race controller's fields and the
 * TimeMatch component, through which game code later changes the texts, the needle and the bar.
 * Two parts look after themselves: the clock has an animation for low time, switched by an
 * Animator parameter, and the dial picks its corner from the shape of the screen.
 */
#include "content/hud/pieces.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "game/racing/rules/time_match.h"

namespace content::hud {

using namespace engine;

namespace {

constexpr vec2 kReadoutSize{310, 104};
constexpr vec2 kDialSize{270, 270};
// Leaves 14 units below the corner buttons, which end at 20 + 108 = 128.
constexpr float kFirstReadoutTop = 142;
/// Where the rev needle stands at an angle of 0, anticlockwise from the top.
constexpr float kNeedleRestDegrees = 105;
constexpr float kLowTimeBeatSeconds = 0.5f;

// References to the parts of one plate, so a copy of the struct still points at the same objects.
struct Readout {
    Image& plate;
    Image& icon;
    Text& caption;
    Text& digits;
};

Readout AddReadout(Parent column, std::string name, const std::string& icon, TextKey caption, std::string digitsName) {
    Image& plate = AddPlate(column, std::move(name), at::Centre(kReadoutSize), Plate::Glass);
    return {plate, AddIcon(plate, at::Left({52, 52}, {20, 0}), icon, theme::kGold),
            AddLabel(plate, "Caption", at::Fill(88, 66, 16, 10), caption, theme::kNote.Sized(25).Left()),
            AddLabel(plate, std::move(digitsName), at::Fill(86, 6, 16, 36), "0", theme::kNumerals.Sized(60).Left())};
}

void AddClock(Parent column, game::RaceHud& hud) {
    const Readout clock = AddReadout(column, "timeObj", "clock", TextKey::countdown, "timeNumText");
    // The caption gets a name of its own here, because AddReadout calls it the same on every
    // plate.
    clock.caption.object().setName("timeText");
    hud.timeObj = clock.plate.object();
    hud.timeNumText = clock.digits;
    // Both fields refer to the one caption.
    hud.timeText = hud.timeWenziText = clock.caption;

    // Clear at first; the pose below raises its alpha when time runs low.
    Image& alarm = AddPlate(clock.plate, "Alarm", at::Fill(), Plate::Outline, kClear);
    // Sets all that the alarm changes, in both states, so that calling it with false wipes out the
    // last alarm frame. The clock is captured by copy because the struct is local.
    const auto show = [clock, &alarm](bool low, float beat) {
        alarm.setColor(theme::kDanger.WithAlpha(low ? 0.3f + 0.7f * beat : 0));
        clock.digits.setColor(low ? Mix(theme::kDanger, kWhite, 0.6f * beat) : kWhite);
        clock.icon.setColor(low ? theme::kDanger : theme::kGold);
        clock.plate.object().setLocalScale(vec3(1 + 0.05f * beat));
    };
    // The default pose is the plain look, which brings the clock back to normal once the low-time
    // parameter is off.
    Animator& animator = hud.timeObj->Add<Animator>(Animation{.pose = [show](float) { show(false, 0); }});
    // The beat jumps to 1 and falls to 0 every half second. At 0.1 seconds it is 0.8, which gives
    // an outline alpha of 0.86 and a scale of 1.04.
    animator.AddParameter(game::TimeMatch::kLowTimeParameter,
                          {.seconds = kLowTimeBeatSeconds, .loops = true, .pose = [show](float time) {
                               show(true, 1 - time / kLowTimeBeatSeconds);
                           }});
}

/// Keeps the dial in the top right corner, except on screens so narrow that the cockpit's mirror reaches there.
class DialSeat : public Widget {
public:
    void Arrange() override {
        constexpr float kNarrowestAspect = 1.7f;
        // The offset from the top is 142 + 2 * 104 + 24 = 374. The column ends at 360, counting
        // its gap of 10, so the dial clears it by 14.
        constexpr vec2 kBelowReadouts{kEdge, kFirstReadoutTop + 2 * kReadoutSize.y + 24};
        const vec2 screen = object().GetAbove<Canvas>()->rect().rect().size();
        // 1600 by 1000 is 1.6 and counts as narrow; 1920 by 1080 is about 1.78 and does not.
        const bool narrow = screen.x < kNarrowestAspect * screen.y;
        PlaceAt(object(), narrow ? at::TopLeft(kDialSize, kBelowReadouts) : at::TopRight(kDialSize, {kEdge, 20}));
    }
};

void AddDial(Object& root, game::RaceHud& hud) {
    // The centre is a placeholder, since DialSeat places the dial when it arranges.
    Image& dial = AddPicture(root, "Dial", at::Centre(kDialSize), "hud/dial");
    dial.object().Add<DialSeat>();
    // The box holds the turn to the resting angle, so the needle inside can be set with angles
    // counted from 0.
    Object& rest = AddBox(dial, "NeedleRest");
    rest.setLocalAngles({0, 0, kNeedleRestDegrees});
    hud.zhizhen = AddPicture(rest, "zhizhen", at::Fill(), "hud/needle").object();

    hud.speedText = AddLabel(dial, "speedText", at::Centre({150, 86}, {-2, 6}), "0", theme::kNumerals.Sized(82));
    AddLabel(dial, "Unit", at::Centre({120, 30}, {0, -44}), "km/h", theme::kNote.Sized(26));
    Image& badge = AddPlate(dial, "Gear", at::Bottom({72, 50}, {0, 18}), Plate::RoundSmall, theme::kAccent);
    hud.dangweiText = AddLabel(badge, "dangweiText", at::Fill(), "1", theme::kNumerals.Sized(42));
}

void AddGoalBar(Parent panel, game::TimeMatch& goal) {
    Image& track = AddPlate(panel, "upTime", at::Bottom({game::TimeMatch::kBarLength, 10}, {-4, 20}), Plate::Pill,
                            theme::kMuted.WithAlpha(0.55f));
    goal.upTime = track.object();
    goal.qiziManagerTrans = AddBox(track, "qiziManagerTrans");
    goal.qiziSprite = Art("hud/flag");
    // A point without size at the bar's left end; moving it carries the car picture along.
    goal.carImageTrans = AddBox(track, "carImageTrans", at::Left({})).Get<UiRect>();
    AddPicture(*goal.carImageTrans, "Car", at::Centre({64, 34}, {0, 11}), "hud/car");
}

// The panel waits at the same height as the mission banner, and its TimeMatch component receives
// the parts as they are made.
void AddGoalPanel(Object& root, game::RaceHud& hud) {
    // It stands on its pivot, so that all of it is in sight where its slide ends.
    hud.timeMatch =
        AddBox(root, "timeMatch", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, game::RaceHud::kWaitingY}, {900, 96}});
    auto& goal = hud.timeMatch->Add<game::TimeMatch>();
    AddTint(goal, "Band", at::Fill(-90, 0, -90, 0), theme::kInk.WithAlpha(0.66f)).setSprite(Art("hud/band"));

    Text& label = AddLabel(goal, "matchTip", at::AlongTop(32, 5), TextKey::progress, theme::kBody.Sized(28));
    goal.matchTip = label.object().Get<game::LanguageText>();
    goal.overCountText = AddLabel(goal, "overCountText", at::AlongBottom(60, 2), {}, theme::kNumerals.In(theme::kGold));
    AddGoalBar(goal, goal);
}

}  // namespace

void AddReadouts(Object& root, game::RaceHud& hud) {
    Layout& column = AddColumn(root, "Readouts", at::TopLeft(kReadoutSize, {kEdge, kFirstReadoutTop}), 10);
    column.fitsContent = true;
    // The clock goes in before the score, and the column keeps that order.
    AddClock(column, hud);
    hud.scoreText = AddReadout(column, "Score", "star", TextKey::score, "scoreText").digits;
    AddDial(root, hud);
    AddGoalPanel(root, hud);
}

}  // namespace content::hud
