#pragma once

#include <deque>
#include <memory>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"

namespace engine {

/// Runs delayed calls, routines and tweens, in the order they were scheduled. Components reach it for themselves.
class Scheduler {
public:
    void After(Component& owner, float seconds, std::function<void()> callback);
    void Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void StartTween(Component& owner, TweenOptions options, std::function<void(float)> apply);

    void RunDue();

private:
    struct Task {
        Handle<Component> owner;
        double due = 0;
        std::uint64_t scheduledInFrame = 0;
        /// Called every frame from `due` on, until it sets `finished`.
        std::function<void(Task&)> run;
        bool isRoutine = false;
        std::string channel;
        bool finished = false;
    };

    Task& Schedule(Component& owner, float seconds, std::function<void(Task&)> run);
    void Continue(Component& owner, const std::shared_ptr<Routine>& routine);
    void StopOlderTweens(const Task& newer);

    std::deque<Task> tasks_;  // A running task may schedule others and must stay where it is.
};

}  // namespace engine
