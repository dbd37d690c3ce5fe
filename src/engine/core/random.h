#pragma once

#include <cstdint>

namespace engine {

/// Pseudo-random numbers that come out the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// From `min` up to but not including `limit`; `min` when that range is empty.
    int Int(int min, int limit);
    float Float(float min = 0, float max = 1);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The game's own sequence, seeded by the host. Decoration draws from a Random of its own, so that it cannot change
/// how a race goes.
Random& gameRandom();

}  // namespace engine
