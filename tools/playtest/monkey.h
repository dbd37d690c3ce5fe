#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "playtest/autopilot.h"
#include "playtest/game_run.h"

namespace playtest {

/// Plays at random, with a player's means and no patience: it taps twice, with two fingers, and in the middle of
/// transitions. It prefers what it has touched least, which takes it into every corner of the game.
class Monkey {
public:
    /// It draws on the run's seed, and borrows the autopilot for stretches of driving.
    Monkey(GameRun& run, Autopilot& autopilot);

    /// Plays until it has had that much game time, and tells what it reached, as JSON. Throws, with its last moves,
    /// when an exception is logged, when the balance is negative, and when it has found no way to the tab bar or a
    /// running race for minutes on end.
    std::string Play(double seconds);

private:
    struct Target {
        std::string name;
        engine::vec2 point;
    };

    void Move();
    void Tap();
    void TapWithTwoFingers();
    void TapAnywhere();
    void Drag();
    void StrikeKey();
    void Type();
    void Tilt();
    void GoAway();
    void SwitchNetwork();
    void Drive();
    void Dawdle();
    void LetGo();

    std::optional<Target> ChooseTarget();
    void Touch(const std::vector<engine::vec2>& points);
    void Wait(double seconds);
    void Step();
    void Note(std::string move);
    void Inspect();
    [[noreturn]] void Fail(const std::string& why) const;

    bool OneIn(int count) { return random_.Int(0, count) == 0; }
    engine::vec2 PointIn(engine::vec2 min, engine::vec2 max);

    GameRun& run_;
    Autopilot& autopilot_;
    engine::Random random_;

    std::map<std::string, int> touches_;  // By the target's name.
    std::deque<std::string> lastMoves_;
    double seconds_ = 0;
    double lastAtHome_ = 0;
    double racingSeconds_ = 0;
};

}  // namespace playtest
