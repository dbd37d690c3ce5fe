/*
 * Paints the glass as a bitmap: spokes are laid out round two blows, shards between neighbouring
 * spokes are filled, and the cracks are drawn over them. One random sequence with a fixed start
 * feeds it all, so the picture comes out the same, and an added or moved draw changes what
 * follows.
 */
#include "content/effects/cracks.h"

#include "content/modelling/outlines.h"
#include "content/modelling/painter.h"
#include "engine/core/random.h"

namespace content {

using namespace engine;

namespace {

constexpr ivec2 kSize{1024, 576};
constexpr Color kWhole{0, 0.5f, 0.5f};
constexpr Color kCrack{1, 0.5f, 0.5f};

/// Each spoke is a crack that runs out from the blow, with one point on each of the rings around it.
std::vector<Outline> Spokes(vec2 blow, int count, float reach, Random& random) {
    std::vector<Outline> spokes(count);
    for (int i = 0; i < count; ++i) {
        // A spoke strays by up to 0.35 of a step, so neighbours set out at least 0.3 of a step
        // apart and keep their order.
        float degrees = 360 * (i + random.Float(-0.35f, 0.35f)) / count;
        // The bound ignores the scatter, so spokes get equally many points, as Shatter needs to
        // index two side by side. A reach of 260 gives 10, at radii from 5 to about 192.
        for (float radius = 5; radius < reach; radius *= 1.5f) {
            spokes[i].push_back(blow + Direction(degrees) * radius * random.Float(0.84f, 1.16f));
            degrees += random.Float(-4, 4);
        }
    }
    return spokes;
}

void Shatter(Painter& painter, vec2 blow, int spokeCount, float reach, Random& random) {
    const std::vector<Outline> spokes = Spokes(blow, spokeCount, reach, random);
    const int rings = static_cast<int>(spokes.front().size());
    std::vector<Outline> crossCracks;
    for (int i = 0; i < spokeCount; ++i) {
        const Outline& spoke = spokes[i];
        const Outline& next = spokes[(i + 1) % spokeCount];
        for (int ring = 1; ring < rings; ++ring) {
            const float closeness = 1 - static_cast<float>(ring) / rings;
            // Near the blow a shard is sure to be drawn, further out it is left to chance. Of 10
            // rings, ring 4 has closeness 0.6 and a limit of 1.07, while ring 9 has 0.1 and a
            // limit below zero.
            if (random.Float() > closeness * 2.2f - 0.25f) continue;
            const float frost = random.Float() * random.Float() * closeness * 0.7f;
            painter.Polygon({spoke[ring - 1], spoke[ring], next[ring], next[ring - 1]},
                            {frost, random.Float(), random.Float()});
            // Kept for later, since the next shards could paint over a crack drawn now.
            crossCracks.push_back({spoke[ring], next[ring]});
        }
    }
    for (const Outline& crack : crossCracks) painter.Line(crack, random.Float(0.7f, 1.4f), kCrack.WithAlpha(0.75f));
    for (const Outline& spoke : spokes) {
        for (int ring = 1; ring < rings; ++ring) {
            painter.Line({spoke[ring - 1], spoke[ring]}, 2.2f - 1.6f * ring / rings, kCrack.WithAlpha(0.9f));
        }
    }
    painter.Glow(blow, std::sqrt(reach) * 1.6f, kCrack.WithAlpha(0.8f));
}

Bitmap PaintCracks() {
    Painter painter(kSize, kWhole);
    Random random(11);
    Shatter(painter, {215, 410}, 11, 260, random);
    Shatter(painter, {660, 350}, 19, 1000, random);
    return painter.ToBitmap();
}

}  // namespace

TextureRef CrackedGlass() {
    return LoadOrMake<Texture>("Textures/CrackedGlass", [] { return Texture::Deferred(kSize, {}, PaintCracks); });
}

}  // namespace content
