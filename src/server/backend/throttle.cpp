#include "server/backend/throttle.h"

#include <arpa/inet.h>

#include "server/backend/refusal.h"

namespace server {
namespace {

/// With IPv6 every household has a whole /64 network to pick addresses from, so that network counts as one.
std::string OriginOf(const std::string& address) {
    constexpr std::size_t kNetworkBytes = 8;
    char bytes[sizeof(in6_addr)];
    return inet_pton(AF_INET6, address.c_str(), bytes) == 1 ? "/" + std::string(bytes, kNetworkBytes) : address;
}

}  // namespace

void Throttle::Charge(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const TokenBucket::TimePoint now = std::chrono::steady_clock::now();
    if (now > nextSweep_) {
        std::erase_if(buckets_, [now](const auto& entry) { return entry.second.IsFull(now); });
        nextSweep_ = now + std::chrono::minutes(1);
    }
    TokenBucket& bucket = buckets_.try_emplace(OriginOf(address), rate_, now).first->second;
    if (!bucket.Take(now)) throw Refusal("too many attempts, try again later");
}

void Throttle::Refund(const std::string& address) {
    const std::lock_guard lock(mutex_);
    if (const auto found = buckets_.find(OriginOf(address)); found != buckets_.end()) found->second.Refund();
}

}  // namespace server
