/*
 * Runs jobs from a bounded queue on a fixed set of threads; one mutex guards both the queue and
 * the stop flag.
 */
#include "server/worker_pool.h"

namespace server {

WorkerPool::WorkerPool(std::size_t threads, std::size_t maxWaiting) : maxWaiting_(maxWaiting) {
    while (threads_.size() < threads) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    // The lock ends with this body, before the jthreads join; held any longer, it would keep the
    // workers from waking to stop.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
}

bool WorkerPool::Submit(Job job) {
    const std::lock_guard lock(mutex_);
    if (waiting_.size() >= maxWaiting_) return false;
    waiting_.push_back(std::move(job));
    changed_.notify_one();
    return true;
}

void WorkerPool::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        const Job job = std::move(waiting_.front());
        waiting_.pop_front();
        // Unlocked so that Submit and the other workers can go on while the job runs.
        lock.unlock();
        job();
    }
}

}  // namespace server
