#pragma once

#include <vector>

namespace bench {

struct FrameOptions {
    std::vector<int> scenes{1, 2, 3};
    std::vector<int> cameras{0, 1, 2};
    /// Of driving between the start and the nitro: long enough to pass through several groups of sections.
    int seconds = 90;
};

/// Races in each scene from each camera, mirrors off and on, and prints what the frames cost.
void RunFrames(const FrameOptions& options);

}  // namespace bench
