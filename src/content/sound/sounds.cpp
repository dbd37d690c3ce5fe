/*
 * Turns the synth's recipes into named clip resources. A recipe holds a function and no samples,
 * so listing the paths synthesises nothing; that work happens in the loader that DefineSounds
 * registers. PathOf builds the names for defining, listing and warming alike, which keeps them in
 * step.
 */
#include "content/sound/sounds.h"

#include "content/sound/recipes.h"
#include "engine/audio/clip.h"
#include "engine/core/assets.h"

namespace content {
namespace {

using synth::Recipe;

std::vector<Recipe> AllRecipes() {
    std::vector<Recipe> all;
    for (const auto& group : {synth::EffectRecipes(), synth::EngineRecipes(), synth::MusicRecipes()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

std::string PathOf(const Recipe& recipe) {
    return "Sound/" + recipe.name;
}

std::shared_ptr<engine::Clip> ToClip(synth::Recording recording) {
    auto clip = std::make_shared<engine::Clip>();
    clip->sampleRate = synth::kSampleRate;
    clip->stereo = !recording.right.samples.empty();
    if (!clip->stereo) {
        clip->samples = std::move(recording.left.samples);
        return clip;
    }
    // Stereo is interleaved: frame 3 fills slots 6 and 7. The right channel must be at least as
    // long as the left.
    clip->samples.resize(2 * recording.left.samples.size());
    for (std::size_t i = 0; i < recording.left.samples.size(); ++i) {
        clip->samples[2 * i] = recording.left.samples[i];
        clip->samples[2 * i + 1] = recording.right.samples[i];
    }
    return clip;
}

}  // namespace

void DefineSounds() {
    for (const Recipe& recipe : AllRecipes()) {
        // The capture copies the function, because the list it comes from is gone once the loop
        // ends.
        engine::Define<engine::Clip>(PathOf(recipe), [record = recipe.record] { return ToClip(record()); });
    }
}

std::vector<std::string> SoundPaths() {
    std::vector<std::string> paths;
    for (const Recipe& recipe : AllRecipes()) paths.push_back(PathOf(recipe));
    return paths;
}

void WarmEffects() {
    for (const Recipe& recipe : synth::EffectRecipes()) engine::Load<engine::Clip>(PathOf(recipe));
}

}  // namespace content
