/*
 * Keeps one token bucket per address group, all under one lock, so addresses of the same group
 * share an allowance.
 */
#include "server/backend/throttle.h"

#include "server/address_group.h"
#include "server/backend/refusal.h"

namespace server {

void Throttle::Charge(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const TokenBucket::TimePoint now = std::chrono::steady_clock::now();
    if (now > nextSweep_) {
        // The sweep visits every bucket, so it runs at most once a minute.
        std::erase_if(buckets_, [now](const auto& entry) { return entry.second.IsFull(now); });
        nextSweep_ = now + std::chrono::minutes(1);
    }
    TokenBucket& bucket = buckets_.try_emplace(AddressGroup(address), rate_, now).first->second;
    if (!bucket.Take(now)) throw Refusal("too many attempts, try again later");
}

void Throttle::Refund(const std::string& address) {
    const std::lock_guard lock(mutex_);
    // A sweep may have erased the bucket since the charge, and then nothing is given back.
    if (const auto found = buckets_.find(AddressGroup(address)); found != buckets_.end()) found->second.Refund();
}

}  // namespace server
