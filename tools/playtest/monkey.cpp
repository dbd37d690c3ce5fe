/*
 * Drives the game with random input and throws when a check fails. Play() alternates Move(), which
 * picks a habit by weight, with Inspect(), which asks whether the player can still get on. Habits
 * post input events and run frames through Step(), which keeps the monkey's clock and checks the
 * balance. ChooseTarget() leans toward widgets with low counts in touches_. The monkey's choices
 * come from one generator, so adding or reordering a draw changes what a given seed plays.
 */
#include "playtest/monkey.h"

#include <atomic>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/ui/ui_system.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/ui/frame/w_down_ui.h"
#include "playtest/inspector.h"

namespace playtest {
namespace {

using namespace game;
using Kind = InputEvent::Kind;

/// After this long away from home it does nothing but tap, with the network on, and after the second time it gives up.
constexpr double kSecondsUntilHomesick = 60;
constexpr double kSecondsUntilLost = 300;

constexpr int kFirstPointer = 2'000'000;  // Clear of the autopilot's fingers and a script's.
constexpr std::size_t kMovesRemembered = 25;

// Each name must be one that KeyNamed() knows, since StrikeKey() dereferences its result
// unchecked.
constexpr std::array kKeyNames{"Up",  "Down",      "Left",   "Right", "Space", "Escape", "Return",
                               "Tab", "Backspace", "Delete", "Home",  "End",   "C",      "S"};
// Other scripts, format placeholders, markup, quotes, invalid UTF-8, a line break and an overlong
// word. Type() notes the index rather than the text, which keeps these bytes out of the move log.
constexpr std::array kTexts{
    "Ann",          "7",           " ",
    "车手小王",     "레이서",      "{0}{}%s%n",
    "<b>x</color>", "' OR 1=1 --", "\xff\xc3",
    "a\nb",         "🚗",           "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

bool RaceRuns() {
    const auto race = MatchUIManger::Inst();
    return race && race->isRunning();
}

// Stricter than PointToTouch(): only the centre counts, and the widget itself must be the handler
// there.
bool CanTouch(Object& widget) {
    return widget.visible() && HandlerAt(ScreenRect(widget).centre()) == widget;
}

/// Home is where a player can go on from: the tab bar within reach, or a race that runs with its pause button in reach.
bool AtHome() {
    if (RaceRuns()) return CanTouch(*MatchUIManger::Inst()->pauseButton);
    const auto bar = UIMgr::GetPanel<W_DownUI>();
    return bar && ScreenRect(bar->CarportButton->object()).centre().y > 0 && CanTouch(bar->CarportButton->object());
}

/// The widget's name with its window's. The rows of a list count as one, so that long lists do not hold the monkey.
std::string NameOf(const Object& widget) {
    const auto panel = widget.GetAbove<UIPanel>();
    std::string name = (panel ? panel->object() : *widget.parent()).name() + "/" + widget.name();
    // "List/Row12" and "List/Row3" both become "List/Row" and share one count in touches_.
    std::erase_if(name, [](char each) { return each >= '0' && each <= '9'; });
    return name;
}

}  // namespace

// The game is given the seed itself, so the complement starts the monkey on a different sequence
// that is still repeatable.
Monkey::Monkey(GameRun& run, Autopilot& autopilot) : run_(run), autopilot_(autopilot), random_(~run.options().seed) {}

std::string Monkey::Play(double seconds) {
    std::atomic<bool> threw = false;
    // The listener only raises a flag. Play() throws after the move has ended, so the failure does
    // not unwind through the logging call.
    const LogListener listener([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Exception) threw = true;
    });
    run_.engine().setPaused(false);
    // seconds_ carries over between calls, which makes `seconds` a total: Play(90) after Play(60)
    // adds about 30.
    while (seconds_ < seconds && !run_.quitRequested()) {
        Move();
        if (threw) Fail("an exception was logged");
        Inspect();
    }
    LetGo();
    return nlohmann::json{
        {"seconds", std::lround(seconds_)}, {"racingSeconds", std::lround(racingSeconds_)}, {"touches", touches_}}
        .dump();
}

void Monkey::Move() {
    struct Habit {
        void (Monkey::*move)();
        int inMenus, inRaces;
    };
    // Weights are relative within a column. The menu column sums to 91, so a plain tap has 60
    // chances in 91; the race column sums to 64, of which driving has 25.
    static constexpr Habit kHabits[] = {
        {&Monkey::Tap, 60, 10},  {&Monkey::TapWithTwoFingers, 8, 3}, {&Monkey::TapAnywhere, 5, 3},
        {&Monkey::Drag, 6, 5},   {&Monkey::StrikeKey, 6, 10},        {&Monkey::Tilt, 1, 5},
        {&Monkey::GoAway, 1, 1}, {&Monkey::SwitchNetwork, 2, 1},     {&Monkey::Drive, 0, 25},
        {&Monkey::Dawdle, 2, 1},
    };

    if (seconds_ - lastAtHome_ > kSecondsUntilHomesick) {
        run_.network().setReachable(true);
        if (run_.isTakingText()) Type();
        Tap();
        return Wait(random_.Float(0, 2));
    }
    // While a field takes text, two moves in three type; the rest fall through to the ordinary
    // habits.
    if (run_.isTakingText() && !OneIn(3)) return Type();

    const auto weight = [racing = RaceRuns()](const Habit& habit) { return racing ? habit.inRaces : habit.inMenus; };
    // The lot must stay below the sum of the weights, or the walk would leave the table. In menus
    // a lot of 65 passes Tap (65 - 60 = 5) and stops at TapWithTwoFingers (5 - 8 < 0). A weight of
    // 0 can never stop the walk, so Drive is not picked there.
    int lot = random_.Int(0, std::transform_reduce(std::begin(kHabits), std::end(kHabits), 0, std::plus(), weight));
    const Habit* habit = kHabits;
    while ((lot -= weight(*habit)) >= 0) ++habit;
    (this->*habit->move)();
    // Half of the moves fall into the transition that the one before began.
    Wait(OneIn(2) ? random_.Float(0, LoadingManager::kPanelDelaySeconds) * random_.Float() : random_.Float(0.2f, 1));
}

std::optional<Monkey::Target> Monkey::ChooseTarget() {
    // Each draws a waiting time, the longer the more it was touched; the first that a finger reaches wins.
    std::multimap<float, Handle<Object>> queue;
    for (const auto& root : RootObjects()) {
        for (const auto& handler : root->GetBelow<PointerHandler>()) {
            if (!handler->running() || !handler->interactable()) continue;
            const auto touched = touches_.find(NameOf(handler->object()));
            // The factor is the mean waiting time: 1 for an untouched widget, 3 after one touch,
            // 12 after ten. Of two reachable widgets, an untouched one beats one touched once
            // three times in four.
            const float boredom = touched == touches_.end() ? 1 : 2.0f + static_cast<float>(touched->second);
            // The lower bound of 1e-6 keeps the logarithm finite.
            queue.emplace(-std::log(random_.Float(1e-6f, 1)) * boredom, handler->object());
        }
    }
    for (const auto& [wait, widget] : queue) {
        const Rect area = ScreenRect(*widget);
        const vec2 point = PointIn(area.min, area.max);
        // Clamping leaves a point unchanged only if it is on the screen. Widgets passed over here
        // are not counted as touched.
        if (point != glm::clamp(point, vec2(0), vec2(run_.screenSize())) || HandlerAt(point) != widget) continue;
        ++touches_[NameOf(*widget)];
        return Target{NameOf(*widget), point};
    }
    return std::nullopt;
}

void Monkey::Tap() {
    const auto target = ChooseTarget();
    if (!target) return;
    // One time in five it taps again at the same point without choosing anew, even if the first
    // tap has changed what lies there.
    do {
        Note("taps " + target->name);
        Touch({target->point});
    } while (OneIn(5));
}

void Monkey::TapWithTwoFingers() {
    // Both choices may fall on the same widget.
    const auto first = ChooseTarget(), second = ChooseTarget();
    if (!first || !second) return;
    Note("taps " + first->name + " together with " + second->name);
    Touch({first->point, second->point});
}

void Monkey::TapAnywhere() {
    const vec2 point = PointIn(vec2(0), run_.screenSize());
    const auto widget = HandlerAt(point);
    if (widget) Note("hits " + NameOf(*widget));
    Touch({point});
}

void Monkey::Touch(const std::vector<vec2>& points) {
    // All fingers go down in one frame and up in the next. Numbering restarts for each kind, so
    // every release carries the number of its press.
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
        int pointer = kFirstPointer;
        for (const vec2& point : points) input().Post({kind, pointer++, point});
        Step();
    }
}

void Monkey::Drag() {
    const auto target = ChooseTarget();
    if (!target) return;
    Note("drags " + target->name);
    const vec2 end = PointIn(vec2(0), run_.screenSize());
    input().Post({Kind::PointerDown, kFirstPointer, target->point});
    // The last step has frame == frames, which brings the pointer exactly to `end` before it is
    // released there.
    for (int frame = 1, frames = random_.Int(1, 30); frame <= frames; ++frame) {
        input().Post(
            {Kind::PointerMove, kFirstPointer, glm::mix(target->point, end, static_cast<float>(frame) / frames)});
        Step();
    }
    input().Post({OneIn(4) ? Kind::PointerCancel : Kind::PointerUp, kFirstPointer, end});
    if (OneIn(4)) input().Post({.kind = Kind::Wheel, .position = target->point, .wheel = random_.Float(-9, 9)});
    Step();
}

void Monkey::StrikeKey() {
    const std::string name = kKeyNames[random_.Int(0, kKeyNames.size())];
    Note("strikes " + name);
    input().Post({.kind = Kind::KeyDown, .key = *KeyNamed(name)});
    // Wait(0) still runs one frame, so press and release do not fall into the same one.
    Wait(OneIn(3) ? random_.Float() : 0);
    input().Post({.kind = Kind::KeyUp, .key = *KeyNamed(name)});
}

void Monkey::Type() {
    // Text is listed twice to be drawn half of the time.
    constexpr std::array kWays{Kind::Text, Kind::Text, Kind::Composition, Kind::ReplaceText};
    const int text = random_.Int(0, kTexts.size());
    Note(fmt::format("types text {}", text));
    input().Post({.kind = kWays[random_.Int(0, kWays.size())], .text = kTexts[text]});
    Step();
    if (OneIn(2)) StrikeKey();
}

void Monkey::Tilt() {
    // The tilt stays in force through later moves until another Tilt() or LetGo() replaces it.
    input().setAcceleration({random_.Float(-1, 1), 0, 0});
}

void Monkey::GoAway() {
    constexpr float kLongestSeconds = 30 * 60;
    // With a pace it would have to sit the time out.
    const bool forLong = OneIn(3) && run_.options().pace == 0;
    const float seconds = random_.Float(0, forLong ? kLongestSeconds : 3);
    Note(fmt::format("goes away for {:.0f} s", seconds));
    run_.engine().setPaused(true);
    // Goes round the monkey's own Step(), so time away adds nothing to seconds_ and does not count
    // as time without a way home.
    run_.RunFor(seconds);
    run_.engine().setPaused(false);
}

void Monkey::SwitchNetwork() {
    // A lost network always comes back when this habit is drawn; a present one is lost one time in
    // three.
    const bool reachable = !run_.network().reachable() || !OneIn(3);
    if (reachable != run_.network().reachable()) Note(reachable ? "finds the network" : "loses the network");
    run_.network().setReachable(reachable);
}

void Monkey::Drive() {
    const bool crashing = OneIn(3);
    Note(crashing ? "drives into the traffic" : "drives");
    autopilot_.setMode(crashing ? Autopilot::Mode::Crash : Autopilot::Mode::On);
    // The next move then falls on the very moment at which the race stops.
    for (const double end = seconds_ + random_.Float(1, 12); seconds_ < end && RaceRuns();) Step();
    // Otherwise the autopilot keeps steering while the following moves tap, drag and strike keys.
    if (OneIn(2)) autopilot_.setMode(Autopilot::Mode::Off);
}

// Long enough for an offer, a video or a countdown to run out.
void Monkey::Dawdle() {
    Wait(random_.Float(0, 12));
}

void Monkey::LetGo() {
    autopilot_.setMode(Autopilot::Mode::Off);
    input().setAcceleration({});
    run_.network().setReachable(true);
}

// Runs at least one frame, even for 0 seconds; callers rely on this to have their posted events
// handled.
void Monkey::Wait(double seconds) {
    const double end = seconds_ + seconds;
    do Step();
    while (seconds_ < end);
}

void Monkey::Step() {
    const double frameSeconds = 1.0 / run_.options().frameRate;
    run_.Step();
    seconds_ += frameSeconds;
    if (RaceRuns()) racingSeconds_ += frameSeconds;
    if (store().GetInt(UserInfo::MYCOIN) < 0) Fail("the balance is negative");
}

void Monkey::Inspect() {
    // Checked once a move, not once a frame. If home was last seen at 100 s, tapping alone begins
    // past 160 s and the run fails past 400 s.
    if (AtHome()) lastAtHome_ = seconds_;
    if (seconds_ - lastAtHome_ > kSecondsUntilLost) Fail("there is no way out");
}

void Monkey::Note(std::string move) {
    lastMoves_.push_back(fmt::format("{:.2f} {}", seconds_, move));
    Log("monkey: {}", lastMoves_.back());
    if (lastMoves_.size() > kMovesRemembered) lastMoves_.pop_front();
}

// The state is described at the moment of failure, before anything is let go, and the moves are
// listed oldest first.
void Monkey::Fail(const std::string& why) const {
    throw std::runtime_error(fmt::format("{} in {} after: {}", why, DescribeState(), fmt::join(lastMoves_, "; ")));
}

vec2 Monkey::PointIn(vec2 min, vec2 max) {
    // Drawing x in its own statement makes plain that it comes before y; swapping them would
    // change what a seed plays.
    const float x = random_.Float(min.x, max.x);
    return {x, random_.Float(min.y, max.y)};
}

}  // namespace playtest
