/*
 * Models the buildings of the city from a size and a seed. AddStoreys raises the walls and roof
 * that Block and Skyscraper share, and the walls all use the one window texture that PaintFacade
 * paints. Every choice is drawn from a Random made from the seed, so the same arguments give the
 * same building, and adding or moving a draw changes all that follow it.
 */
#include "content/worlds/city/buildings.h"

#include "content/modelling/painter.h"
#include "content/worlds/kit/landforms.h"
#include "content/worlds/kit/roadside.h"

namespace content {

using engine::Mix;
using engine::Random;

namespace {

constexpr int kWindowsPerTile = 32;
constexpr int kWindowPixels = 16;
constexpr float kStoreyHeight = 3;
constexpr Color kRoof = Rgb(0x4a4c74);
// Multiplied into the facade's colours, so a channel above 1 brightens.
constexpr Color kGlassTints[] = {
    {1, 0.95f, 0.85f}, {0.6f, 0.9f, 1.25f}, {1.15f, 0.8f, 1.1f}, {0.8f, 0.85f, 1.2f}, {0.6f, 1.1f, 1.15f}};

engine::Bitmap PaintFacade() {
    constexpr Color kLamps[] = {Rgb(0xffd98a), Rgb(0xffe9b8), Rgb(0xffc266), Rgb(0xcfe8ff)};
    Painter painter(engine::ivec2(kWindowsPerTile * kWindowPixels), Rgb(0x171a36));
    Random random(4);
    for (int storey = 0; storey < kWindowsPerTile; ++storey) {
        const Color lamp = Pick(kLamps, random);
        for (int bay = 0; bay < kWindowsPerTile; ++bay) {
            // Halving the bay brings neighbours close together in the noise, so lit windows come
            // in runs along a storey, and the random part frays their ends. Noise of 0.4 with 0.2
            // added is lit, with 0.1 it is dark.
            const bool lit = Noise({bay / 2.0f, storey}, kWindowsPerTile / 2) + random.Float(-0.25f, 0.25f) > 0.54f;
            const Color glass =
                lit ? Shade(lamp, random.Float(0.6f, 1)) : Shade(Rgb(0x27305c), random.Float(0.8f, 1.2f));
            const vec2 corner = vec2(bay, storey) * float{kWindowPixels};
            // The pane fills 12 by 9 of the 16 by 16 pixels; the rest stays background and reads
            // as wall.
            painter.Gradient({corner + vec2(2, 4), corner + vec2(14, 13)}, Shade(glass, 0.8f), glass);
        }
    }
    return painter.ToBitmap();
}

/// Four walls of whole windows and a roof, standing on `base`.
void AddStoreys(Scenery& building, float base, vec3 size, Color tint, float bayWidth, Random& random) {
    const vec2 half(size.x / 2, size.z / 2);
    const vec2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    const float top = base + size.y;
    for (int wall = 0; wall < 4; ++wall) {
        const vec2 from = corners[wall], to = corners[(wall + 1) % 4];
        // Each wall starts at another window of the texture, so that they don't look alike. The
        // braces fix the order of the two draws.
        const vec2 first{random.Int(0, kWindowsPerTile), random.Int(0, kWindowsPerTile)};
        // Rounded to whole windows so that none is cut at a corner: a wall of 20 by 30 with bays
        // of 2.5 gets 8 by 10. At least one is kept, or a narrow wall would round to none.
        const vec2 count = glm::max(glm::round(vec2(glm::distance(from, to) / bayWidth, size.y / kStoreyHeight)), 1.0f);
        building.tiled.Use(Shade(tint, wall % 2 ? 1.05f : 1.25f), 0, 1)
            .Quad({from.x, base, from.y}, {from.x, top, from.y}, {to.x, top, to.y}, {to.x, base, to.y},
                  {first / float{kWindowsPerTile}, (first + count) / float{kWindowsPerTile}});
    }
    building.solid.Use(kRoof).Box({0, top + 0.25f, 0}, {size.x + 0.5f, 0.5f, size.z + 0.5f});
}

}  // namespace

engine::TextureRef FacadeTexture() {
    // The size is given ahead of the painting and must match the bitmap that PaintFacade returns.
    return engine::Texture::Deferred(engine::ivec2(kWindowsPerTile * kWindowPixels), {.repeat = true, .mipmaps = true},
                                     PaintFacade);
}

Scenery Block(vec3 size, int seed) {
    Random random(seed);
    Scenery block;
    const Color tint = Pick(kGlassTints, random);
    AddStoreys(block, 0, size, tint, random.Float(1.8f, 3), random);
    // A draw of zero leaves out the neon band under the roof.
    if (random.Int(0, 2))
        block.solid.Use(Pick(kNeonColors, random), 0, 1)
            .Box({0, size.y - 0.2f, 0}, {size.x + 0.7f, 0.3f, size.z + 0.7f});
    return block;
}

Scenery Skyscraper(vec3 size, int seed) {
    Random random(seed);
    const Color tint = Pick(kGlassTints, random), neon = Pick(kNeonColors, random);
    // The shoulder is where the tower narrows to 72 per cent: at a height of 100 and a draw of
    // 0.6, the lower part is 60 tall and the upper 40.
    const float bayWidth = random.Float(1.5f, 3.2f), shoulder = size.y * random.Float(0.5f, 0.75f);
    const vec3 upper(size.x * 0.72f, size.y - shoulder, size.z * 0.72f);

    Scenery tower;
    AddStoreys(tower, 0, {size.x, shoulder, size.z}, tint, bayWidth, random);
    AddStoreys(tower, shoulder, upper, tint, bayWidth, random);
    MeshBuilder& mesh = tower.solid.Use(neon, 0, 1);
    mesh.Box({0, size.y - 0.6f, 0}, {upper.x + 0.7f, 0.8f, upper.z + 0.7f});
    switch (random.Int(0, 3)) {
        case 0:
            mesh.Mirrored([&] { mesh.Panel({size.x / 2, shoulder / 2, -size.z / 2 - 0.3f}, {0.45f, shoulder}); });
            break;
        case 1: mesh.Box({0, shoulder - 0.4f, 0}, {size.x + 0.7f, 0.5f, size.z + 0.7f}); break;
        case 2:
            mesh.Use(Shade(neon, 0.6f), 0, 0.7f).TaperedBox({0, size.y, 0}, {upper.x, upper.z}, vec2(0.4f), 8);
            break;
    }
    // `mesh` is the same builder throughout and keeps the last material, so steel is set here,
    // after all the neon.
    AddBar(mesh.Use(kSteel), {0, size.y, 0}, {0, size.y + 12, 0}, 0.3f);
    AddHalo(tower, {0, size.y + 12, -0.5f}, vec2(3.5f), Rgb(0xff3030));
    return tower;
}

// The front is modelled facing -z and turned by `side`, 1 or -1, towards -x or +x. Its two windows
// of 6.2 stand half the length apart, so they overlap if the shop is shorter than 12.4.
Scenery Shopfront(float length, float side, int seed) {
    constexpr Color kInteriors[] = {Rgb(0xffd68f), Rgb(0xfff0d0), Rgb(0x9fe4ff), Rgb(0xffa8d4)};
    constexpr float kWindowWidth = 6.2f;
    Random random(seed);
    const Color interior = Pick(kInteriors, random), neon = Pick(kNeonColors, random);
    Scenery shop;
    MeshBuilder& mesh = shop.solid;
    mesh.At({.angles = {0, side * 90, 0}}, [&] {
        mesh.Use(kRoof).Box({0, 2.2f, 0}, {length, 4.4f, 0.8f});
        mesh.Use(Shade(neon, 0.45f), 0, 0.6f)
            .TaperedBox({0, 3.4f, -0.9f}, {length - 1, 1.4f}, {length - 1, 0.1f}, 0.7f, {0, 0.5f});
        mesh.Use(neon, 0, 1).Box({0, 3.35f, -1.6f}, {length - 1, 0.14f, 0.14f});
    });
    // The signs are a separate builder, so the turn has to be given again.
    shop.signs.At({.angles = {0, side * 90, 0}}, [&] {
        for (float x : {-length / 4, length / 4})
            AddSign(shop.signs, Sign::ShopWindow, {x, 1.8f, -0.46f}, kWindowWidth, 1, interior);
    });
    // Pools are not turned by either block, so `side` places the light before the front by hand:
    // at x = -1.5 for 1, at 1.5 for -1.
    shop.pools.push_back({{-side * 1.5f, 0, 0}, length / 2, Mix(interior, neon, 0.6f) * 1.8f});
    return shop;
}

}  // namespace content
