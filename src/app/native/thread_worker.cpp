/*
 * Runs posted tasks one at a time and in order on one thread, whose wait still reports waiting
 * tasks after a stop request, so the queue empties first.
 */
#include "app/native/thread_worker.h"

#include "engine/core/log.h"

namespace app {

ThreadWorker::ThreadWorker() : thread_([this](std::stop_token stop) { Run(stop); }) {}

void ThreadWorker::Post(Task task) {
    std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    changed_.notify_all();
}

void ThreadWorker::Drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tasks_.empty(); });
}

void ThreadWorker::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
        Task task = std::move(tasks_.front());
        lock.unlock();
        engine::Guarded(task);
        // Frees what the task captured while the mutex is not held, since a destructor may itself
        // post.
        task = nullptr;
        lock.lock();
        tasks_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace app
