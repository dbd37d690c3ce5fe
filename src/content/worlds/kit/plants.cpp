/*
 * Grows plants from a seed, most of them as a detailed near version and a cheaper far one of about
 * the same shape. Crowns and bushes are lumps from AddLump, palms and cacti are put together from
 * tubes, cylinders and blades. The two versions match because both start from the same seed and
 * draw their chances in the same order, which any change here has to keep.
 */
#include "content/worlds/kit/plants.h"

#include "content/modelling/outlines.h"
#include "content/worlds/kit/landforms.h"

namespace content {

using engine::Mix;
using engine::Random;

namespace {

constexpr Color kBark = Rgb(0x8a6a48);

/// Seen from both sides, and lit from above on both, as thin leaves are.
void AddBlade(MeshBuilder& mesh, vec3 a, vec3 b, vec3 tip, Color root, Color end) {
    const vec3 up(0, 1, 0);
    // The same three corners are listed in both windings, and their shared upward normal lights
    // either face alike.
    mesh.Add({{a, up, {}, root}, {b, up, {}, root}, {tip, up, {}, end}}, {0, 1, 2, 0, 2, 1});
}

/// Arches out from the origin along +z, with a row of leaflets hanging on either side.
void AddFrond(MeshBuilder& mesh, float length, float rise, Color color, int leaflets) {
    // The tip ends `rise` - 0.62 lengths above the root: a rise of 0.95 leaves it a third of the
    // length up, 0.15 almost half a length down.
    const auto spine = [&](float t) { return vec3(0, rise * t - 0.62f * t * t, t) * length; };
    for (int i = 0; i < leaflets; ++i) {
        const float from = static_cast<float>(i) / leaflets, to = (i + 1.0f) / leaflets, middle = (from + to) / 2;
        const float width = length * (0.1f + 0.13f * std::sin(middle * engine::kPi));
        for (float side : {-1.0f, 1.0f}) {
            const vec3 tip = spine(Mix(from, to, 0.9f)) + vec3(side * width, -width * 0.7f, 0);
            AddBlade(mesh, spine(from), spine(to), tip, Shade(color, 0.7f + 0.3f * middle), Shade(color, 1.2f));
        }
    }
}

void AddPalm(MeshBuilder& mesh, int seed, bool detailed) {
    // `detailed` may change the joints, sides and leaflets but not the number of draws; otherwise
    // the far palm would lean or spread differently from the near one.
    Random random(seed);
    const float height = random.Float(7, 9.5f), lean = random.Float(0.6f, 2.2f);
    const auto trunk = [&](float t) { return vec3(lean * t * t, height * t - 0.3f, 0); };
    const int joints = detailed ? 6 : 2;
    for (int i = 0; i < joints; ++i) {
        const float from = static_cast<float>(i) / joints, to = (i + 1.0f) / joints;
        mesh.Use(Shade(Rgb(0xb08c60), i % 2 ? 0.86f : 1));
        // A joint ends wider than the next one begins, which gives the trunk its steps: in the
        // detailed palm, 0.30 against 0.25 at the first seam.
        mesh.Cylinder(trunk(from), trunk(to), Mix(0.27f, 0.14f, from), Mix(0.32f, 0.18f, to), detailed ? 5 : 3, false);
    }
    constexpr int kFronds = 9;
    for (int i = 0; i < kFronds; ++i) {
        const Color green = Mix(Rgb(0x1f8a3c), Rgb(0x63b833), random.Float());
        const float rise = i % 3 == 0 ? 0.95f : random.Float(0.15f, 0.55f);
        mesh.At({trunk(1), {0, 360.0f * i / kFronds + random.Float(-12, 12), 0}},
                [&] { AddFrond(mesh, i % 3 == 0 ? 3.0f : 3.8f, rise, green, detailed ? 4 : 2); });
    }
}

void AddSaguaro(MeshBuilder& mesh, int seed, int sides) {
    Random random(seed);
    const auto limb = [&](Path path, float radius) {
        const vec3 top = path.back();
        mesh.Tube(path, radius, sides);
        // The cap goes straight up from the last point, so a path has to end upright.
        mesh.Cylinder(top, top + vec3(0, radius * 0.8f, 0), radius, radius * 0.35f, sides, false);
    };
    const float height = random.Float(4.2f, 5.8f);
    mesh.Use(Mix(Rgb(0x3f8a4c), Rgb(0x62994a), random.Float()));
    limb({{0, -0.4f, 0}, {0, height, 0}}, 0.4f);
    for (float side : {-1.0f, 1.0f}) {
        const float fork = height * random.Float(0.3f, 0.55f), reach = side * random.Float(1.05f, 1.3f);
        // The arm ends at most 0.91 of the height up, 0.55 for the fork and 0.36 above it, so the
        // trunk stays the tallest.
        limb(
            {{0, fork, 0}, {reach * 0.7f, fork + 0.05f, 0}, {reach, fork + 0.5f, 0}, {reach, fork + height * 0.36f, 0}},
            0.28f);
    }
}

}  // namespace

Scenery Palm(int seed) {
    Scenery palm;
    AddPalm(palm.near, seed, true);
    AddPalm(palm.far, seed, false);
    return palm;
}

Scenery Cypress(int seed) {
    Scenery tree;
    AddLump(tree.near, {0, 3.4f, 0}, {1.05f, 4, 1.05f}, Rgb(0x25713f), seed);
    // A little wider than the near crown, since four sides fill less room than six.
    AddLump(tree.far, {0, 3.4f, 0}, {1.15f, 4, 1.15f}, Rgb(0x25713f), seed, 4);
    return tree;
}

Scenery RoundTree(Color leaves, int seed) {
    Scenery tree;
    // One trunk serves both distances. Its top at 3 is hidden in the crowns, which begin at about
    // 2.2 near and 1.8 far.
    tree.solid.Use(kBark).Cylinder({0, -0.6f, 0}, {0, 3, 0}, 0.3f, 0.18f, 3, false);
    AddLump(tree.near, {0, 4.2f, 0}, {2.3f, 2, 2.3f}, leaves, seed, 7);
    // The seed is three on, past those that AddRough uses up for the first lump.
    AddLump(tree.near, {1.5f, 3.3f, 0.4f}, {1.5f, 1.2f, 1.5f}, Shade(leaves, 0.88f), seed + 3, 5);
    AddLump(tree.far, {0.2f, 4, 0}, {2.6f, 2.2f, 2.4f}, leaves, seed);
    return tree;
}

Scenery Bush(Color leaves, int seed) {
    Scenery bush;
    AddLump(bush.near, {0, 0.4f, 0}, {1.1f, 0.8f, 1}, leaves, seed);
    AddLump(bush.far, {0, 0.4f, 0}, {1.1f, 0.8f, 1}, leaves, seed, 4);
    return bush;
}

Scenery Saguaro(int seed) {
    Scenery cactus;
    AddSaguaro(cactus.near, seed, 6);
    AddSaguaro(cactus.far, seed, 3);
    return cactus;
}

Scenery Tuft(Color color, int seed) {
    constexpr int kBlades = 5;
    Random random(seed);
    Scenery tuft;
    for (int i = 0; i < kBlades; ++i) {
        const vec2 out = Direction(360.0f * i / kBlades) * random.Float(0.25f, 0.55f);
        const vec3 across = vec3(-out.y, 0, out.x) * 0.3f;
        AddBlade(tuft.near, -across, across, {out.x, random.Float(0.5f, 0.9f), out.y}, Shade(color, 0.65f), color);
    }
    return tuft;
}

}  // namespace content
