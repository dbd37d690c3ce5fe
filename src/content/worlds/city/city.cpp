/*
 * Assembles the night city: City() bundles the lighting, the road's colours, the sky and four
 * builders, and a builder fills the Section it is handed. It lays the ground first, then adds
 * edges, buildings and lights, leaning on the small Add helpers for what several districts share.
 * Builders and helpers draw from the same section.random, so adding, removing or reordering a draw
 * alters what is chosen after it. The sky runs on fixed seeds of its own and comes out the same
 * each time.
 */
#include "content/modelling/painter.h"
#include "content/worlds/city/buildings.h"
#include "content/worlds/city/city_props.h"
#include "content/worlds/kit/backdrop.h"
#include "content/worlds/kit/landforms.h"
#include "content/worlds/kit/plants.h"
#include "content/worlds/kit/roadside.h"
#include "content/worlds/landscape.h"

// The city at night.
namespace content {

using engine::kWhite;
using engine::Mix;
using engine::Random;

namespace {

constexpr vec2 kMoonPlace{5, 12.5f};
// Shared by the horizon, the skyline blocks and the backdrop's ground, so that they run into one
// another; a change to only one of those uses would show as a seam.
constexpr Color kHaze = Rgb(0x6a3a96);
constexpr Color kPaving = Rgb(0x77789a);
constexpr Color kSodiumLight = Rgb(0xffb866);
constexpr Color kWhiteLight = Rgb(0xa8d4ff);
constexpr Color kGreenLeaves = Rgb(0x2fb584);
// Distance from the middle of the road to the nearest shop wall. Buildings are placed by their
// centre, so half their width is added to it.
constexpr float kFrontageX = 13.2f;
constexpr float kSides[] = {-1, 1};

struct Neon {
    Sign sign;
    Color glow;
};
constexpr Neon kNeons[] = {{Sign::NeonBar, Rgb(0xff3da6)},   {Sign::NeonNoodles, Rgb(0xff8a2e)},
                           {Sign::NeonHotel, Rgb(0x36d6ff)}, {Sign::NeonArcade, Rgb(0x58ff7a)},
                           {Sign::NeonClub, Rgb(0xb45cff)},  {Sign::NeonOpen, Rgb(0xff5a3c)}};

// The slab's centre lies half its width beyond kVergeEdgeX, which puts the inner edge exactly on
// the verge's edge and leaves road and verge uncovered.
void AddGround(Section& section, Color color) {
    constexpr float kWidth = 260;
    for (float side : kSides)
        section.solid.Use(color).Floor({side * (kVergeEdgeX + kWidth / 2), 0, 0}, {kWidth, game::kSectionLength});
}

/// One on each side, somewhere from `nearest` to `farthest` from the road.
void AddTowers(Section& section, float nearest, float farthest, float tallest) {
    // Must stay a reference: a copy would leave the section's own generator where it was, and the
    // next helper would repeat these numbers.
    Random& random = section.random;
    for (float side : kSides) {
        // Braces fix the order of the draws from left to right. With a `tallest` of 90 the height
        // falls between 45 and 90.
        const vec3 size{random.Float(16, 24), tallest * random.Float(0.5f, 1), random.Float(16, 24)};
        const vec3 foot{side * random.Float(nearest, farthest), 0, random.Float(-10, 10)};
        section.Place(Skyscraper(size, section.AnySeed()), {foot});
    }
}

void AddNeon(Section& section, vec3 place, float width) {
    const Neon& neon = Pick(kNeons, section.random);
    section.Place(NeonSign(neon.sign, width, neon.glow), {place});
}

/// Lit from below.
Scenery FloodlitTree(Color leaves, int seed) {
    const Scenery unlit = RoundTree(leaves, seed);
    const auto floodlight = [](engine::Vertex& vertex) {
        // Glow fades with height and on faces that look up. A sideways face at height 2 gets 0.75;
        // one that looks straight up at height 5 gets 0.75 - 0.6 - 0.15 = 0.
        vertex.glow = engine::Clamp01(0.75f - (vertex.position.y - 2) * 0.2f - vertex.normal.y * 0.15f);
    };
    // The solid part keeps its own glow; only near and far are passed through the floodlight.
    // Other members of the unlit tree are not carried over.
    Scenery tree{.solid = unlit.solid};
    tree.near.Reworked(floodlight, [&] { tree.near.Append(unlit.near); });
    tree.far.Reworked(floodlight, [&] { tree.far.Append(unlit.far); });
    return tree;
}

void Downtown(Section& section) {
    Random& random = section.random;
    AddGround(section, Shade(kPaving, 0.6f));
    AddKerbs(section);
    AddStreetLamps(section, kSodiumLight);
    for (float side : kSides) {
        for (float z : EvenlyAlong(2)) {
            // Decides the range of heights and the kind of building together, so a low building is
            // always a Block and can carry a roof sign.
            const bool tall = random.Int(0, 3) > 0;
            const vec3 size{random.Float(14, 19), tall ? random.Float(34, 66) : random.Float(12, 21),
                            random.Float(16, 20)};
            // Each plot is set back by its own amount. With a setback of 3 and a width of 16 the
            // wall stands at 16.2 and the centre at 24.2; the shopfront uses the same 16.2 and so
            // stays on the wall.
            const float frontage = kFrontageX + random.Float(1, 5);
            const int seed = section.AnySeed();
            section.Place(tall ? Skyscraper(size, seed) : Block(size, seed), {{side * (frontage + size.x / 2), 0, z}});
            section.Place(Shopfront(size.z, side, seed), {{side * frontage, 0, z}});
            // A sign 10 wide is 5 high, so a centre 3 above the roof leaves half a unit of air
            // beneath it.
            if (!tall) AddNeon(section, {side * (frontage + 5), size.y + 3, z - size.z / 2}, 10);
        }
        section.Plant(FloodlitTree(kGreenLeaves, section.AnySeed()), {side * 11.2f, 0, 0}, 0.8f);
    }
    AddTowers(section, 50, 75, 90);
    if (section.index % 6 == 4) section.Place(SignGantry(0.9f), {});
}

void NeonQuarter(Section& section) {
    Random& random = section.random;
    AddGround(section, Shade(kPaving, 0.6f));
    AddKerbs(section);
    for (float side : kSides) {
        for (float z : EvenlyAlong(3)) {
            const vec3 size{14, random.Float(12, 24), 15};
            section.Place(Block(size, section.AnySeed()), {{side * (kFrontageX + size.x / 2), 0, z}});
            section.Place(Shopfront(size.z, side, section.AnySeed()), {{side * kFrontageX, 0, z}});
            // Half of 4.8 is 2.4, so the sign's inner edge just touches the wall. The lowest block
            // is 12 high, which keeps the range of heights from 6 to at least 10, and 6 either way
            // stays within the block's length of 15.
            AddNeon(section, {side * (kFrontageX - 2.4f), random.Float(6, size.y - 2), z + random.Float(-6, 6)}, 4.8f);
        }
    }
    for (float z : EvenlyAlong(2)) {
        const Color color = z < 0 ? Rgb(0xff4a38) : Rgb(0xffa62e);
        section.Place(Lanterns(color), {{0, 0, z}});
        section.pools.push_back({{0, 0, z}, 10, color * 2.2f});
    }
    AddTowers(section, 42, 70, 70);
}

void Expressway(Section& section) {
    constexpr Sign kAdverts[] = {Sign::Radio, Sign::Cola, Sign::Tyres};
    AddGround(section, Rgb(0x2c3a52));
    for (float side : kSides) AddLitBarrier(section, side, kNeonColors[1]);
    AddTowers(section, 45, 100, 90);
    for (float side : kSides) {
        for (float z : EvenlyAlong(2)) {
            const vec3 size{section.random.Float(12, 18), section.random.Float(6, 22), 16};
            section.Place(Block(size, section.AnySeed()), {{side * section.random.Float(30, 36), 0, z}});
            section.Plant(FloodlitTree(kGreenLeaves, section.AnySeed()), {side * 15, 0, z}, 0.8f);
        }
    }

    if (section.index >= 6 && section.index <= 8) {
        for (float z : EvenlyAlong(4)) {
            // Runs from 0 at the start of section 6 to 3 at the end of section 8, without a jump
            // between sections. The middle of section 7 gives 0 + 7 - 5.5 = 1.5, and 1.5 / 3 is an
            // even mix of the two colours.
            const float shift = (section.Along(z) - section.Along(0)) / game::kSectionLength + section.index - 5.5f;
            section.Place(LightArch(Mix(kNeonColors[1], kNeonColors[0], shift / 3)), {{0, 0, z}});
        }
        // Sections with arches take no street lamps, overpass or billboard.
        return;
    }
    AddStreetLamps(section, kWhiteLight);
    // Index 6 also leaves a remainder of 2, but has already returned with its arches.
    if (section.index % 4 == 2) {
        section.Place(Overpass(kNeonColors[3]), {});
    } else {
        // Two sections in a row share a side. Index 5 gives 5 / 2 % 2 = 0, the side at -1, and its
        // advert is number 5 % 3 = 2, Tyres.
        const float side = kSides[section.index / 2 % 2];
        section.Place(Billboard(kAdverts[section.index % 3], 1), {{side * 17, 2, 0}, {0, side * 12, 0}});
    }
}

void Park(Section& section) {
    constexpr Color kLeaves[] = {Rgb(0xff6fc4), Rgb(0xffa0dc), kGreenLeaves};
    AddGround(section, Rgb(0x2f6a62));
    AddKerbs(section);
    AddStreetLamps(section, Rgb(0xffd0c0));
    for (float side : kSides) {
        for (float z : EvenlyAlong(4)) {
            const Scenery tree = FloodlitTree(Pick(kLeaves, section.random), section.AnySeed());
            section.Plant(tree, {side * section.random.Float(13, 19), 0, z}, 1.2f);
        }
    }
    // The wheel's radius is 20, so at 40 its rim comes no nearer the road than about 20, just
    // behind the farthest trees at 19.
    if (section.index % 6 == 4) section.Place(FerrisWheel(), {{section.index < 6 ? 40 : -40, 0, 0}});
    AddTowers(section, 80, 140, 85);
}

void AddSkyline(Backdrop& sky, float tallest, Color color, int windowsEach, int seed) {
    Random random(seed);
    // Stops 3 degrees short because a block can be 2.2 wide, so the last one cannot pass the edge
    // of the view.
    for (float bearing = -Backdrop::kAheadDegrees; bearing < Backdrop::kAheadDegrees - 3;) {
        const vec2 size{random.Float(0.9f, 2.2f), tallest * random.Float(0.3f, 1)};
        sky.Block({{bearing, 0}, {bearing + size.x, size.y}}, kHaze, color);
        // Only where the street opens a view on them.
        for (int i = 0; i < (std::abs(bearing) < 22 ? windowsEach : 0); ++i) {
            // Corners fall on a grid of sixths of the width. Multiplying by the float size first
            // keeps the division by 6 from being done in whole numbers. Two windows may land on
            // the same spot, which only makes one fewer.
            const vec2 corner{bearing + size.x * random.Int(1, 5) / 6, size.y * random.Int(3, 12) / 12.5f};
            const Color light = Mix(kSodiumLight, kWhiteLight, random.Float()).WithAlpha(0.8f);
            sky.Block({corner, corner + vec2(0.2f, 0.09f)}, light, light);
        }
        // A factor below 1 overlaps the next block, one above 1 leaves a gap. The step is at least
        // 0.9 * 0.9 degrees, so the loop always ends.
        bearing += size.x * random.Float(0.9f, 1.3f);
    }
}

std::vector<engine::Piece> CityBackdrop() {
    constexpr int kStars = 110;
    Backdrop sky;
    Random random(2);
    for (int i = 0; i < kStars; ++i) {
        const vec2 place{random.Float(-45, 45), random.Float(6, 30)};
        const Color light = kWhite.WithAlpha(random.Float(0.35f, 1));
        sky.Block({place, place + random.Float(0.07f, 0.14f)}, light, light);
    }
    sky.Disc(kMoonPlace, {8, 8}, Rgb(0xa8b8ff, 0.45f), Rgb(0x8090ff, 0));
    sky.Disc(kMoonPlace, {2.05f, 2}, Rgb(0xfffdf0), Rgb(0xe6ecff), 32);
    // x and y are the offset from the moon's centre and z is the crater's radius. Offset and
    // radius together stay under 1.5, inside the disc's radius of 2.
    for (vec3 crater :
         {vec3(-0.7f, 0.6f, 0.5f), vec3(0.6f, -0.5f, 0.65f), vec3(-0.5f, -0.9f, 0.3f), vec3(0.7f, 0.9f, 0.25f)}) {
        sky.Disc(kMoonPlace + vec2(crater), vec2(crater.z), Rgb(0xd0d8f2), Rgb(0xdde3f8), 10);
    }
    // The taller, paler row is added before the lower, darker one. Different seeds keep their
    // outlines from matching.
    AddSkyline(sky, 7.5f, Rgb(0x3c2c7c), 4, 1);
    AddSkyline(sky, 4.6f, Rgb(0x2a2160), 7, 2);
    sky.Ground(Shade(kHaze, 0.9f), Shade(kHaze, 0.7f));
    return sky.Build();
}

/// Paving stones.
Color Verge(vec2 place) {
    const vec2 stone = place / vec2(0.92f, 1.5f);
    const vec2 within = glm::fract(stone);
    // Noise is given the stone's whole-number corner, so a stone has one shade throughout and
    // changes only at the joints. The joint is 0.05 * 0.92, about 0.046, wide across the road.
    return Shade(kPaving, within.x < 0.05f || within.y < 0.06f ? 0.65f : 0.9f + 0.2f * Noise(glm::floor(stone)));
}

}  // namespace

// The postcard names its group by number, 0 being Downtown, so reordering `groups` means
// revisiting it.
Landscape City() {
    return {
        .atmosphere = {.toSun = {0.3f, 0.7f, -0.65f},
                       .sunLight = {0.24f, 0.22f, 0.26f},
                       .skyLight = {0.3f, 0.32f, 0.5f},
                       .groundLight = {0.36f, 0.26f, 0.36f},
                       .zenith = Rgb(0x070a26),
                       .midSky = Rgb(0x1c1a58),
                       .horizon = kHaze,
                       .ground = Rgb(0x14142a),
                       .toHalo = {0, 0, 1},
                       .halo = {0.14f, 0.03f, 0.06f},
                       .fogStart = 25,
                       .fogEnd = 250,
                       .fogDensity = 0.75f,
                       .backdrop = CityBackdrop(),
                       .headlight = {2.1f, 2, 1.6f}},
        .road = {.asphalt = Rgb(0x45485a), .verge = Verge, .shade = kWhite},
        .tiledTexture = FacadeTexture(),
        .groups = {Downtown, NeonQuarter, Expressway, Park},
        .postcard = {.group = 0, .section = 1, .bearing = 0},
    };
}

}  // namespace content
