#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/sound/synth.h"

namespace content::synth {

/// A finished sound: one channel, or a left and a right one of the same length.
struct Recording {
    Recording(Signal mono);
    Recording(Signal left, Signal right);

    std::vector<Signal> channels;
};

struct Recipe {
    std::string name;  ///< The resource path below "Sound/".
    std::function<Recording()> record;
};

std::vector<Recipe> EffectRecipes();
std::vector<Recipe> EngineRecipes();
std::vector<Recipe> MusicRecipes();

}  // namespace content::synth
