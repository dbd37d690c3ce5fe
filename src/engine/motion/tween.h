#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// Maps the fraction of time passed to the fraction of the way covered.
using Curve = float (*)(float);

inline float Linear(float t) {
    return t;
}
inline float EaseOut(float t) {
    return t * (2 - t);
}
inline float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}
/// Passes the target a little and settles back.
inline float Overshoot(float t) {
    return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
}

struct TweenOptions {
    float seconds = 0;
    float delay = 0;
    Curve curve = EaseOut;
    std::function<void()> onComplete;
    /// When it begins to move, a tween stops its owner's older tweens of the same channel, so that they cannot fight.
    std::string channel;
};

/// Calls `apply` every frame with the way covered, the last time with exactly 1. The tween dies with its owner.
void Tween(Component& owner, TweenOptions options, std::function<void(float)> apply);

/// Moves a value from wherever it is when the delay ends to `target`.
template <class T, class Getter, class Setter>
void TweenTo(Component& owner, Getter get, Setter set, T target, TweenOptions options) {
    Tween(owner, std::move(options), [=, from = T(), begun = false](float way) mutable {
        if (!std::exchange(begun, true)) from = get();
        set(way == 1 ? target : from + (target - from) * way);
    });
}

}  // namespace engine
