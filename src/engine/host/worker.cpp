/*
 * Keeps tasks under a mutex and runs them with it released, so a task may itself post another.
 */
#include "engine/host/worker.h"

#include "engine/core/log.h"

namespace engine {

void TaskQueue::Post(Task task) {
    std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
}

void TaskQueue::Drain() {
    std::vector<Task> due;
    {
        std::scoped_lock lock(mutex_);
        due.swap(tasks_);
    }
    for (const Task& task : due) Guarded(task);
}

}  // namespace engine
