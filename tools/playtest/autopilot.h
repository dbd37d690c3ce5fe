#pragma once

#include <deque>
#include <optional>

#include "engine/core/object.h"
#include "playtest/route_planner.h"

namespace game {
class CarManager;
}

namespace playtest {

/// Drives whatever race is running, in whichever control mode is set, with a player's means alone: fingers on the
/// screen and the tilt of the device. It leaves every window to the script.
class Autopilot {
public:
    /// `Newcomer` drives around the traffic as a new player does: it sees it late, changes one lane at a time and
    /// never slows down to wait for a gap.
    enum class Mode { Off, On, Crash, Newcomer };

    void setMode(Mode mode);
    /// Call it before every frame, with that frame's length.
    void Drive(float seconds);

private:
    /// One finger, which stays with a control for as long as it is held.
    class Finger {
    public:
        explicit Finger(int pointer) : pointer_(pointer) {}

        bool down() const { return position_.has_value(); }
        /// Presses the visible control of that name, or with none lifts the finger.
        void Hold(const char* control);
        void MoveTo(engine::vec2 position);
        void Lift();

    private:
        int pointer_;
        engine::Handle<engine::Object> control_;
        std::optional<engine::vec2> position_;
    };

    enum class Pedal { Throttle, Brake };

    void PlanOvertaking(const game::CarManager& car, float x);
    void PlanCrash(const game::CarManager& car, float x);
    void PlanAsNewcomer(const game::CarManager& car, float x);
    /// The traffic as the newcomer has it in mind now: where it was a moment ago.
    std::vector<Obstacle> RememberTraffic();
    void Steer(const game::CarManager& car, float slide);
    void TurnWheel(const game::CarManager& car, float degrees);
    void LetGo();

    Mode mode_ = Mode::Off;
    bool driving_ = false;

    float secondsToNextPlan_ = 0;
    float targetX_ = 0;
    Pedal pedal_ = Pedal::Throttle;
    bool roadIsClear_ = false;

    /// Seconds at the wheel since the race began or went on.
    float drivenSeconds_ = 0;
    /// What the newcomer saw and when, oldest first.
    std::deque<std::pair<float, std::vector<Obstacle>>> sightings_;
    /// The lane that the newcomer keeps to or is moving into; none before it has chosen.
    std::optional<int> lane_;

    // Their numbers keep clear of a script's own fingers.
    Finger pedalFinger_{1'000'001}, steeringFinger_{1'000'002}, nitroFinger_{1'000'003};
    /// Where the finger holds the wheel, clockwise from the top.
    float gripDegrees_ = 0;
};

}  // namespace playtest
