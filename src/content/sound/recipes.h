#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/sound/synth.h"

namespace content::synth {

/// A finished sound. In stereo both channels have the same length; in mono the right one is empty.
struct Recording {
    Recording(Signal mono) : left(std::move(mono)) {}
    Recording(Signal left, Signal right) : left(std::move(left)), right(std::move(right)) {}

    Signal left;
    Signal right;
};

struct Recipe {
    std::string name;  ///< The resource path below "Sound/".
    std::function<Recording()> record;
};

std::vector<Recipe> EffectRecipes();
std::vector<Recipe> EngineRecipes();
std::vector<Recipe> MusicRecipes();

}  // namespace content::synth
