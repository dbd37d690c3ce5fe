/*
 * Builds a recording from one signal for mono, or from left and right signals for stereo.
 */
#include "content/sound/recipes.h"

#include <utility>

namespace content::synth {

Recording::Recording(Signal mono) {
    channels.push_back(std::move(mono));
}

Recording::Recording(Signal left, Signal right) : Recording(std::move(left)) {
    channels.push_back(std::move(right));
}

}  // namespace content::synth
