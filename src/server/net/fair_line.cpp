/*
 * Steps are filed by block and group under one mutex, and handed out by a blocking wait or an
 * immediate look. Stopping empties the queue and refuses additions.
 */
#include "server/net/fair_line.h"

#include <vector>

#include "server/address_group.h"

namespace server {

FairLine::Executor FairLine::For(const std::shared_ptr<FairLine>& line, const std::string& address) {
    return {line, std::make_shared<const From>(AddressBlock(address), AddressGroup(address))};
}

void FairLine::Add(const From& from, Step step) {
    {
        const std::lock_guard lock(mutex_);
        if (stopped_) return;
        waiting_.Push(from.first, from.second, std::move(step));
    }
    changed_.notify_one();
    // Called after unlocking, so the callback may use the line itself without deadlocking.
    if (added_) added_();
}

std::optional<FairLine::Step> FairLine::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || waiting_.size() > 0; });
    if (stopped_) return std::nullopt;
    return waiting_.Pop();
}

std::optional<FairLine::Step> FairLine::Take() {
    const std::lock_guard lock(mutex_);
    return waiting_.Pop();
}

std::size_t FairLine::size() const {
    const std::lock_guard lock(mutex_);
    return waiting_.size();
}

void FairLine::Stop() {
    // Declared outside the locked scope, so the steps are destroyed after unlocking: what they
    // release may run code that comes back to this line.
    std::vector<Step> dropped;
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        while (std::optional<Step> step = waiting_.Pop()) dropped.push_back(std::move(*step));
    }
    changed_.notify_all();
}

}  // namespace server
