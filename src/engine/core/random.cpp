/*
 * Draws whole numbers and fractions from one 64-bit state that Next advances.
 */
#include "engine/core/random.h"

#include "engine/core/local.h"

namespace engine {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Int(int min, int limit) {
    if (limit <= min) return min;
    // Taken in 64 bits because the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
    // The top 24 bits fit a float exactly, so the fraction runs from 0 up to but not including 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) * 0x1p-24f);
}

Random& gameRandom() {
    return Local<Random>();
}

}  // namespace engine
