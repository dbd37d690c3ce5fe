#pragma once

#include <algorithm>
#include <chrono>

namespace server {

/// Allows a burst of actions and then a steady rate.
class TokenBucket {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Rate {
        double perSecond;
        double burst;
    };

    TokenBucket(Rate rate, TimePoint now) : rate_(rate), tokens_(rate.burst), counted_(now) {}

    /// Whether one more action is allowed; if so it is counted, `cost` times.
    bool Take(TimePoint now, double cost = 1) {
        tokens_ = TokensAt(now);
        counted_ = now;
        if (tokens_ < cost) return false;
        tokens_ -= cost;
        return true;
    }

    /// For an action whose cost is known only once it is done: whether it may go ahead, which it may as long as
    /// nothing is owed. Charge it afterwards.
    bool Owes(TimePoint now) const { return TokensAt(now) < 0; }
    void Charge(TimePoint now, double cost) {
        tokens_ = TokensAt(now) - cost;
        counted_ = now;
    }

    /// Takes one action off the count again.
    void Refund() { tokens_ += 1; }

    bool IsFull(TimePoint now) const { return TokensAt(now) >= rate_.burst; }

private:
    double TokensAt(TimePoint now) const {
        return std::min(rate_.burst, tokens_ + std::chrono::duration<double>(now - counted_).count() * rate_.perSecond);
    }

    Rate rate_;
    double tokens_;
    TimePoint counted_;
};

}  // namespace server
