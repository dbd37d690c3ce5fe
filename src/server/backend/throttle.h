#pragma once

#include <map>
#include <mutex>
#include <string>

#include "server/token_bucket.h"

namespace server {

/// Limits how often each address group may do one kind of thing, over all its connections. Any thread may call it.
class Throttle {
public:
    explicit Throttle(TokenBucket::Rate rate) : rate_(rate) {}

    /// Counts one attempt, or throws a Refusal when the address has made too many.
    void Charge(const std::string& address);

    /// Uncounts an attempt that turned out to be no guess.
    void Refund(const std::string& address);

private:
    const TokenBucket::Rate rate_;
    std::mutex mutex_;
    std::map<std::string, TokenBucket> buckets_;
    TokenBucket::TimePoint nextSweep_;
};

}  // namespace server
