#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Sound with samples from -1 to 1. `Load<Clip>("Sound/victory")` gives one.
struct Clip {
    int sampleRate = 0;
    std::vector<float> samples;  ///< In stereo, left and right by turns.
    bool stereo = false;         ///< Only mono sound can come from a position.

    float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate / (stereo ? 2 : 1) : 0;
    }
};

using ClipRef = std::shared_ptr<const Clip>;

}  // namespace engine
