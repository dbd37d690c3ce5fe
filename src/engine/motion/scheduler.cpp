/*
 * Keeps delayed calls, routines and tweens as tasks in one queue, which RunDue() walks from oldest
 * to newest. A delayed call is one task, a routine queues a new task for each wait, and a tween
 * stays queued until its last step. Finished and ownerless tasks are erased only after the walk,
 * so a running task's reference to itself holds.
 */
#include "engine/motion/scheduler.h"

#include "engine/core/local.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Eighteen frames of 1/60 s must count as 0.3 s, however the sums round.
constexpr double kSlackSeconds = 1e-5;

}  // namespace

void Routine::promise_type::unhandled_exception() {
    LogCurrentException();
}

void Tween(Component& owner, TweenOptions options, std::function<void(float)> apply) {
    Local<Scheduler>().StartTween(owner, std::move(options), std::move(apply));
}

Scheduler::Task& Scheduler::Schedule(Component& owner, float seconds, std::function<void(Task&)> run) {
    // The frame number keeps a task from running in the frame that scheduled it, so even a wait of
    // 0 lasts until another frame.
    tasks_.push_back({owner, gameTime() + seconds, Local<Clock>().frame, std::move(run)});
    return tasks_.back();
}

void Scheduler::After(Component& owner, float seconds, std::function<void()> callback) {
    Schedule(owner, seconds, [callback = std::move(callback)](Task& task) {
        task.finished = true;
        callback();
    });
}

void Scheduler::Start(Component& owner, Routine routine) {
    // Shared, because std::function needs a callable it can copy and a Routine can only be moved.
    if (!owner.doomed()) Continue(owner, std::make_shared<Routine>(std::move(routine)));
}

void Scheduler::Continue(Component& owner, const std::shared_ptr<Routine>& routine) {
    if (!routine->Resume()) return;
    const auto resume = [this, routine](Task& task) {
        task.finished = true;
        Continue(*task.owner, routine);
    };
    Schedule(owner, routine->waitSeconds(), resume).isRoutine = true;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (Task& task : tasks_) task.finished |= task.isRoutine && task.owner.get() == &owner;
}

void Scheduler::StartTween(Component& owner, TweenOptions options, std::function<void(float)> apply) {
    const auto step = [this, options, apply = std::move(apply)](Task& task) {
        StopOlderTweens(task);
        // The slack in RunDue() can start a tween just before it is due, hence the floor of 0.
        const double elapsed = std::max(gameTime() - task.due, 0.0);
        // With `seconds` at 0 this is true at once, so the division below is not reached.
        const bool last = elapsed + kSlackSeconds >= options.seconds;
        task.finished = true;  // Stays so if `apply` throws, which would otherwise repeat every frame.
        apply(last ? 1 : options.curve(static_cast<float>(elapsed / options.seconds)));
        task.finished = last;
        if (last && options.onComplete) options.onComplete();
    };
    Schedule(owner, options.delay, step).channel = options.channel;
}

void Scheduler::StopOlderTweens(const Task& newer) {
    if (newer.channel.empty()) return;
    for (Task& task : tasks_) {
        // Only older tasks yield; the newer one must not stop itself.
        if (&task == &newer) break;
        task.finished |= task.owner == newer.owner && task.channel == newer.channel;
    }
}

void Scheduler::RunDue() {
    const Clock& clock = Local<Clock>();
    const auto isOver = [](const Task& task) { return task.finished || !task.owner || task.owner->doomed(); };
    // By index, since a task that schedules another invalidates the deque's iterators, though not
    // references to its elements.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = tasks_[i];
        if (isOver(task) || task.scheduledInFrame == clock.frame || clock.seconds + kSlackSeconds < task.due) continue;
        Guarded([&] { task.run(task); });
    }
    std::erase_if(tasks_, isOver);
}

}  // namespace engine
