#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Mono sound with samples from -1 to 1. `Load<Clip>("Sound/victory")` gives one.
struct Clip {
    int sampleRate = 0;
    std::vector<float> samples;

    float seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0; }
};

using ClipRef = std::shared_ptr<const Clip>;

}  // namespace engine
