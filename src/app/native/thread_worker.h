#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/host/worker.h"

namespace app {

/// A worker with a thread of its own. Destroying it first runs the tasks that are still waiting.
class ThreadWorker final : public engine::Worker {
public:
    ThreadWorker();

    void Post(Task task) override;
    void Drain() override;

private:
    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Task> tasks_;  ///< The task that is running stays at the front until it ends.
    std::jthread thread_;
};

}  // namespace app
