/*
 * Loads each defined sound and examines its samples. Loudness and headroom are measured over all
 * channels, clicks on the left one. A looping clip must join up smoothly from its end to its
 * start, while one that plays once must begin and end near zero.
 */
#include <numeric>

#include "content/sound/sounds.h"
#include "engine/audio/clip.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace content {
namespace {

using engine::Clip;
using Samples = std::vector<float>;

bool Loops(const std::string& path) {
    for (const char* piece : {"/2/", "/shared/", "daojishi", "BackGroundMusic", "xiashuidao", "chuanqi", "demo6"}) {
        if (path.find(piece) != std::string::npos) return true;
    }
    // Compared as a whole, so that longer paths containing it do not count as loops.
    return path == "Sound/danqi";
}

Samples LeftChannel(const Clip& clip) {
    Samples left;
    for (std::size_t i = 0; i < clip.samples.size(); i += clip.stereo ? 2 : 1) left.push_back(clip.samples[i]);
    return left;
}

/// How sharply the wave bends at a sample, going round the end. A click is a bend far above the usual.
float Bend(const Samples& wave, std::size_t i) {
    // Adding size before taking one away keeps the unsigned index from wrapping at i = 0.
    const std::size_t size = wave.size();
    return std::abs(wave[(i + size - 1) % size] - 2 * wave[i] + wave[(i + 1) % size]);
}

// The 99th percentile: of 1000 bends, the one at index 990 in order of size. The join is left out,
// so it cannot raise its own limit. The wave needs at least three samples.
float BendThatFewExceed(const Samples& wave) {
    Samples bends;
    for (std::size_t i = 1; i + 1 < wave.size(); ++i) bends.push_back(Bend(wave, i));
    const auto high = bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 99 / 100);
    std::nth_element(bends.begin(), high, bends.end());
    return *high;
}

using SoundTest = support::EngineTest;

TEST_F(SoundTest, EveryClipIsAudibleWithHeadroomAndNeverClicksAtItsEnds) {
    DefineSounds();
    for (const std::string& path : SoundPaths()) {
        SCOPED_TRACE(path);
        const auto clip = engine::Load<Clip>(path);
        ASSERT_TRUE(clip);
        const Samples& all = clip->samples;
        // The 0.0 makes the sum a double; a float would lose precision over many samples.
        const double energy = std::inner_product(all.begin(), all.end(), all.begin(), 0.0);
        EXPECT_GT(std::sqrt(energy / static_cast<double>(all.size())), 0.02);
        EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](float sample) { return std::abs(sample) < 0.9f; }));

        const Samples wave = LeftChannel(*clip);
        if (Loops(path)) {
            EXPECT_LE(Bend(wave, 0), BendThatFewExceed(wave));
        } else {
            EXPECT_NEAR(wave.front(), 0, 1e-3);
            EXPECT_NEAR(wave.back(), 0, 1e-3);
        }
    }
}

}  // namespace
}  // namespace content
