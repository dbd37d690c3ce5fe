#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Threads for work that would hold up the network thread. Jobs start in the order they were given and must not throw.
class WorkerPool {
public:
    using Job = std::function<void()>;

    WorkerPool(std::size_t threads, std::size_t maxWaiting);

    /// Waits for the running jobs and drops those that have not started.
    ~WorkerPool();

    /// False, and the job is dropped, when too many are waiting already.
    [[nodiscard]] bool Submit(Job job);

private:
    void Work();

    const std::size_t maxWaiting_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace server
