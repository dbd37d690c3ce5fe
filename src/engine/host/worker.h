#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Runs tasks outside the frame, one at a time and in the order they were posted. Where the host has threads that is
/// on another thread, so a task must not touch objects of the scene.
class Worker {
public:
    using Task = std::function<void()>;

    virtual ~Worker() = default;

    /// Any thread may call it. The task never runs inside the call.
    virtual void Post(Task task) = 0;

    /// Returns when every task posted so far has run. Main thread only.
    virtual void Drain() = 0;
};

/// Holds tasks until it is drained: the worker of a host without threads, and the way back to the main thread.
class TaskQueue final : public Worker {
public:
    void Post(Task task) override;

    /// Tasks posted meanwhile wait for the next call.
    void Drain() override;

private:
    std::mutex mutex_;
    std::vector<Task> tasks_;
};

}  // namespace engine
