/*
 * Shapes the coast from a single height function per group: ReliefOf turns a Lie into a Relief,
 * and the land, the sea and the feet of the props are taken from it. A group's builder first makes
 * a Shore, which lays land and water, and then stands things on it through Ground and AnyGround.
 * At its ends a group returns to the default Lie, so neighbours meet at the same heights. Coast()
 * gathers the builders with the lighting, the road, the ripple texture and a sky built from fixed
 * seeds.
 */
#include "content/modelling/painter.h"
#include "content/worlds/coast/coast_props.h"
#include "content/worlds/kit/backdrop.h"
#include "content/worlds/kit/landforms.h"
#include "content/worlds/kit/plants.h"
#include "content/worlds/kit/roadside.h"
#include "content/worlds/landscape.h"

// The coast at noon: hills on the left, the sea on the right.
namespace content {

using engine::kWhite;
using engine::Mix;
using glm::smoothstep;

namespace {

constexpr vec2 kSunPlace{15, 15.5f};
constexpr float kSeaLevel = -1.6f;
// The lowest the relief goes, which leaves at most 7.4 of water above it.
constexpr float kSeaBed = -9;
constexpr float kRippleTileSize = 48;

constexpr Color kGrass = Rgb(0x62b53c);
constexpr Color kDarkGrass = Rgb(0x3b9440);
constexpr Color kSand = Rgb(0xf7e0a3);
constexpr Color kRock = Rgb(0xb9a68c);
constexpr Color kShallows = Rgb(0x3fe6d6);
constexpr Color kDeepSea = Rgb(0x0a86dc);
constexpr Color kHaze = Rgb(0xc5e8fa);
constexpr Color kLeaves[] = {Rgb(0x2f9a45), Rgb(0x58b23a), Rgb(0x22844a)};
constexpr Color kBlossoms[] = {Rgb(0xff5fa2), Rgb(0x3aa64a), Rgb(0xffd23c), Rgb(0x2f9a45), Rgb(0x58b23a)};
constexpr Strata kLimestone{Rgb(0x6fae45), Rgb(0xc9ad86), Rgb(0x7db84a), Rgb(0xe0c9a2),
                            Rgb(0xb89c78), Rgb(0xead8b6), Rgb(0x58ac3c), Rgb(0x4aa23c)};
constexpr Strata kSeaStack{Rgb(0x9c8c78), Rgb(0xc9ad86), Rgb(0xb89c78), Rgb(0xe0c9a2),
                           Rgb(0xb89c78), Rgb(0xead8b6), Rgb(0x58ac3c), Rgb(0x4aa23c)};

/// How the land lies in the middle of a group.
struct Lie {
    // The defaults are also the shape that the land takes at both ends of a group, so changing one
    // moves the joins everywhere.
    float hillHeight = 30;
    // Distance from the middle of the road at which the hill starts to climb; it is at full height
    // by 120.
    float hillFoot = 16;
    // Distance beyond the verge at which the ground reaches the sea's level, before the swell
    // varies it.
    float beachWidth = 14;
    /// At 1 the sea covers both sides.
    float flooded = 0;
};

Relief ReliefOf(const Lie& middle) {
    // Captured by value because the returned function outlives the Lie, which the builders pass as
    // a temporary.
    return [middle](float x, float along) {
        const Lie usual;
        // 0 gives the usual lie and 1 the group's own.
        const float blend = Envelope(along);
        const float out = std::abs(x) - kVergeEdgeX;
        float height;
        if (x < 0) {
            const float climb = smoothstep(Mix(usual.hillFoot, middle.hillFoot, blend), 120.0f, -x);
            const float rolling = 0.35f + 0.9f * Swell(x, along, 64) + 0.2f * Swell(x, along, 18, 1);
            // These bumps are scaled by the distance from the verge, so the land starts level
            // beside the road; they reach full size 12.5 units out.
            height = climb * rolling * Mix(usual.hillHeight, middle.hillHeight, blend) +
                     std::min(out * 0.12f, 1.5f) * Swell(x, along, 12, 2);
        } else {
            const float beach =
                Mix(usual.beachWidth, middle.beachWidth, blend) * (0.7f + 0.6f * Swell(0, along, 48, 3));
            // A straight slope that crosses the sea's level at `beach` and goes on down to the
            // bed. For a beach of 14 the bed is reached at 14 * 9 / 1.6, about 79 units out.
            height = std::max(kSeaLevel * out / beach, kSeaBed);
        }
        // Applied after both sides are worked out, so a flooded group loses its hill as well as
        // its beach. With `flooded` at 0 the height passes through unchanged.
        return Mix(height, kSeaBed, middle.flooded * Envelope(along, 72));
    };
}

Color LandColor(vec3 place, vec3 normal) {
    const float speckle = Speckle(place);
    // Tested first, so that ground steeper than about 44 degrees is rock even where it would
    // otherwise be sand or grass.
    if (normal.y < 0.72f) return Shade(kRock, 0.9f + 0.2f * speckle);
    // Everything on the right is sand, and so is the left once it dips below the road. Sand is
    // darker up to 0.3 above the sea, as if wet.
    if (place.y < -0.05f || place.x > 0)
        return Shade(kSand, (place.y < kSeaLevel + 0.3f ? 0.9f : 0.97f) + 0.05f * speckle);
    return Mix(kGrass, kDarkGrass, speckle * 0.45f + place.y / 50);
}

engine::Vertex SeaVertex(vec3 bed) {
    // Negative where the bed rises above the water, as it can at some corners of a cell on the
    // shoreline.
    const float depth = kSeaLevel - bed.y;
    const Color water = Mix(kShallows, kDeepSea, depth / 5);
    // The vertex lies on the surface straight above its bed point. Water's share of the colour is
    // 0.55 at depth 0 and falls further on the landward side, so the shoreline pales to white like
    // surf.
    return {.position = {bed.x, kSeaLevel, bed.z},
            .normal = {0, 1, 0},
            .uv = vec2(bed.x, bed.z) / kRippleTileSize,
            .color = Shade(Mix(kWhite, water, 0.55f + depth * 1.4f), 1.25f),
            .glow = 1};
}

void AddSea(Section& section, const Relief& relief) {
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<Path> bed = LandGrid(section, side, relief);
        for (std::size_t row = 0; row + 1 < bed.size(); ++row) {
            for (std::size_t column = 0; column + 1 < bed[row].size(); ++column) {
                Path cell{bed[row][column], bed[row + 1][column], bed[row + 1][column + 1], bed[row][column + 1]};
                // One corner under water is enough to keep a cell, so the sheet runs on into the
                // beach and the land itself cuts the shoreline. Only wholly dry cells are dropped.
                if (std::none_of(cell.begin(), cell.end(), [](vec3 corner) { return corner.y < kSeaLevel; })) continue;
                // The water reaches in under the road, for where that is a bridge.
                if (column == 0) cell[0].x = cell[1].x = 0;
                // Columns run outwards on both sides, so the left is a mirror image and would face
                // down; swapping two corners turns it up again. This has to follow the line above,
                // which relies on corner 1 still being in the first column.
                if (side < 0) std::swap(cell[1], cell[3]);
                section.tiled.Add({SeaVertex(cell[0]), SeaVertex(cell[1]), SeaVertex(cell[2]), SeaVertex(cell[3])},
                                  {0, 1, 2, 0, 2, 3});
            }
        }
    }
}

/// A section whose land and sea are laid, ready to have things stood on them.
class Shore {
public:
    // The relief is ready before the body runs, and land and sea are both cut from it, so they
    // agree on where the shore is.
    Shore(Section& section, const Lie& lie) : section_(section), relief_(ReliefOf(lie)) {
        AddLand(section, relief_, LandColor, kSeaLevel);
        AddSea(section, relief_);
    }

    // Sinks things by 0.1 so that their feet do not hover where the ground slopes.
    vec3 Ground(float x, float z) const { return {x, relief_(x, section_.Along(z)) - 0.1f, z}; }
    vec3 AnyGround(float fromX, float toX) {
        // Held in a local so that x is drawn before z.
        const float x = section_.random.Float(fromX, toX);
        return Ground(x, section_.AnyZ());
    }

    /// They lean away from the road, which keeps their fronds out of the high camera.
    void AddPalms(float x, int count) {
        for (float z : EvenlyAlong(count)) {
            // A palm leans towards +x at bearing 0, so the left side needs a half turn to lean
            // outwards.
            const float bearing = section_.random.Float(-60, 60) + (x < 0 ? 180 : 0);
            const vec3 scale(section_.random.Float(0.85f, 1.1f));
            // The shift of x / 3 has opposite signs on the two sides, so palms at -11 and 11 stand
            // about 7 apart along the road instead of in facing pairs.
            section_.Place(Palm(section_.AnySeed()), {Ground(x, z + x / 3), {0, bearing, 0}, scale});
        }
    }

    void AddGreenery(int trees, int bushes) {
        for (int i = 0; i < trees; ++i) {
            const int seed = section_.AnySeed();
            const Scenery tree = i % 3 == 2 ? Cypress(seed) : RoundTree(Pick(kLeaves, section_.random), seed);
            // Later trees stand farther out and grow larger: the first lies between -19 and -30 at
            // 1.1, the fifth between -35 and -66 at 1.42.
            section_.Plant(tree, AnyGround(-19 - 4.0f * i, -30 - 9.0f * i), 1.1f + 0.08f * i);
        }
        for (int i = 0; i < bushes; ++i) {
            const Scenery bush = Bush(Pick(kBlossoms, section_.random), section_.AnySeed());
            section_.Plant(bush, AnyGround(-11.5f, -16));
        }
    }

    void AddBoat(float fromX, float toX) {
        vec3 place = AnyGround(fromX, toX);
        // Gives up where the water is less than 0.9 deep, the other 0.1 being Ground's sinking. A
        // call may therefore add no boat.
        if (place.y > kSeaLevel - 1) return;
        place.y = kSeaLevel;
        section_.Place(Sailboat(section_.AnySeed()), {place, {0, section_.random.Float(-35, 35), 0}});
    }

private:
    // Only a reference, so a Shore must not outlive its section; the builders keep theirs as a
    // local.
    Section& section_;
    Relief relief_;
};

void PalmBeach(Section& section) {
    // Fields left out, here `flooded`, keep their defaults from Lie.
    Shore shore(section, {.hillHeight = 26, .hillFoot = 24, .beachWidth = 20});
    AddGuardRail(section, -1);
    AddMarkerPosts(section);
    shore.AddPalms(-11, 2);
    shore.AddPalms(11, 2);
    shore.AddGreenery(5, 4);
    shore.AddBoat(55, 120);
    if (section.index % 4 == 2) {
        for (float z : {-14.0f, -8.0f, -2.0f, 4.0f})
            section.Place(BeachHut(section.AnySeed()), {shore.Ground(17, z), {0, 65, 0}});
    } else {
        for (int i = 0; i < 3; ++i) section.Plant(Parasol(section.AnySeed()), shore.AnyGround(14, 22));
    }
    // Index 3 shows Surf and index 8 shows Cola.
    if (section.index % 5 == 3)
        section.Place(Billboard(section.index < 5 ? Sign::Surf : Sign::Cola, 0.5f),
                      {shore.Ground(-19, 0), {0, -15, 0}});
}

void Cliffs(Section& section) {
    Shore shore(section, {.hillHeight = 12, .beachWidth = 3});
    // The second component is scaled by Envelope, so the cliff shrinks to nothing at the group's
    // ends instead of stopping at a cut face.
    AddCliff(section, -1, kLimestone, [](float along) {
        return vec2(10 + 4 * Swell(0, along, 36, 5), Envelope(along) * (20 + 16 * Swell(0, along, 64, 6)));
    });
    for (float side : {-1.0f, 1.0f}) AddGuardRail(section, side);
    for (int i = 0; i < 4; ++i) section.Plant(Boulder(kRock, section.AnySeed()), shore.AnyGround(13, 19), 1.6f);
    for (int i = 0; i < 3; ++i)
        section.Plant(Bush(Pick(kBlossoms, section.random), section.AnySeed()), shore.AnyGround(-10.5f, -12));
    if (section.index % 2 == 0) shore.AddPalms(11, 1);

    if (section.index == 8) {
        section.Place(Lighthouse(), {{27, kSeaLevel, 0}});
    } else if (section.index == 4) {
        section.Place(RockArch(kSeaStack, 2), {});
    } else if (!section.atGroupEnd()) {
        const float height = section.random.Float(9, 20);
        // Rooted 2 below the sea's level so that no gap shows at the waterline. Heights of 9 to 20
        // give a first argument of 1.8 to 4.
        section.Plant(Mesa(height * 0.2f, height, kSeaStack, section.AnySeed()),
                      {section.random.Float(38, 85), kSeaLevel - 2, 0});
    }
}

void Bridge(Section& section) {
    Shore shore(section, {.flooded = 1});
    AddSuspensionBridge(section);
    // The sea lies on both sides here. Towards the group's ends the left is land again, and
    // AddBoat's test of depth leaves out boats that would stand on it.
    shore.AddBoat(-30, -110);
    shore.AddBoat(30, 110);
}

void Village(Section& section) {
    Shore shore(section, {.hillHeight = 52, .hillFoot = 14, .beachWidth = 5});
    AddGuardRail(section, 1);
    shore.AddPalms(11, 2);
    for (float z : EvenlyAlong(4)) {
        // Clears the outer half of the first and last sections. At index 0 a z of -10 gives -10 *
        // -1 = 10 and is skipped; in the last section it is positive z that goes. The plant beside
        // the villa is skipped with it.
        if (section.atGroupEnd() && z * (section.index - 1) > 0) continue;
        section.Place(Villa(section.AnySeed()), {shore.Ground(section.random.Float(-17, -19), z)});
        section.Plant(z < 0 ? Cypress(section.AnySeed()) : Bush(kBlossoms[0], section.AnySeed()),
                      shore.Ground(-12, z + 6), 0.9f);
    }
    // The ranges, 3 either way, do not overlap, so these rows climb the hill without running into
    // one another.
    for (float x : {-33.0f, -46.0f, -60.0f}) section.Place(Villa(section.AnySeed()), {shore.AnyGround(x - 3, x + 3)});
    if (section.index % 5 == 3) section.Place(BellTower(), {shore.Ground(-26, 0)});
    if (section.index % 2 == 1) section.Place(Bunting(), {});
    shore.AddBoat(24, 36);
    shore.AddBoat(40, 80);
}

std::vector<engine::Piece> CoastBackdrop() {
    Backdrop sky;
    sky.Disc(kSunPlace, {9, 8.5f}, Rgb(0xfffbe0, 0.75f), Rgb(0xfffbe0, 0));
    sky.Disc(kSunPlace, {1.8f, 1.7f}, kWhite, Rgb(0xfffdf0));
    // Bearing, height above the horizon and width; a cloud's height is 0.21 of its width. Seeds
    // follow the order of the list, so inserting a cloud reshapes those after it.
    constexpr float kClouds[][3] = {{-52, 11, 20},  {-31, 14, 16}, {-13, 8.5f, 13}, {3, 13, 11},   {6, 3.6f, 8},
                                    {15, 6.5f, 11}, {24, 2, 9},    {39, 8, 17},     {56, 3.5f, 14}};
    int seed = 0;
    for (const auto& cloud : kClouds) {
        sky.Cloud({cloud[0], cloud[1]}, {cloud[2], cloud[2] * 0.21f}, kWhite, Rgb(0xd3e9fb), ++seed);
    }

    const auto inland = [](float bearing) {
        // Ahead, the ramp runs backwards: 0 from bearing 7 upwards, 0.5 at 1.5 and 1 from -4 down.
        // Behind, it rises again from 175 to 200. Both are 0 at 90, so switching there makes no
        // step.
        return smoothstep(bearing > 90 ? 175.0f : 7.0f, bearing > 90 ? 200.0f : -4.0f, bearing);
    };
    sky.Mountains([&](float b) { return inland(b) * (1.5f + 5.5f * Peaks(b, 30, 1)); }, kHaze, Rgb(0x9fcdf2),
                  Rgb(0x6fa3de), 1.5f);
    // The extra degree makes this lower range reach the sea slightly before the one behind it.
    sky.Mountains([&](float b) { return inland(b + 1) * (0.5f + 2.6f * Peaks(b, 48, 3)); }, Mix(kHaze, kGrass, 0.15f),
                  Rgb(0x94d2b4), Rgb(0x62aeb0), 1.5f);
    const auto islands = [](float b) {
        // Only where Peaks exceeds 0.575 does anything rise above the water, which breaks the line
        // into separate islands.
        return std::max(0.0f, smoothstep(5.0f, 9.0f, b) * (4 * Peaks(b, 40, 9) - 2.3f));
    };
    sky.Mountains(islands, Rgb(0xa9d8f0), Rgb(0x93c6e6), Rgb(0x74aede), 1.25f);
    sky.Ground(Mix(kDeepSea, kHaze, 0.4f), Mix(kDeepSea, kHaze, 0.3f));
    sky.Disc({-2, -0.5f}, {9, 2}, kHaze, kHaze.WithAlpha(0));
    return sky.Build();
}

Color Verge(vec2 place) {
    // Noise moves the edge of the verge by up to half a unit, so that it is not a ruled line.
    // Beyond it the colours are those of LandColor, which lets verge and land join.
    const float ragged = std::abs(place.x) + 0.5f * Noise({place.x * 2, place.y}, 12);
    const Color beyond = place.x > 0 ? kSand : Mix(kGrass, kDarkGrass, 0.45f * Noise(place, 12, 1));
    return Mix(Rgb(0xd9c9a0), beyond, smoothstep(9.3f, 9.6f, ragged));
}

Color Ripples(vec2 uv) {
    // The scales are whole multiples of Noise's second argument, 8 and 16 for 8, 24 and 48 for 24.
    // Keep them so, or the pattern will not join where the texture repeats.
    const float wave = 0.6f * Noise(uv * vec2(8, 16), 8) + 0.4f * Noise(uv * vec2(24, 48), 24, 1);
    const float crest = smoothstep(0.68f, 0.8f, wave);
    return Mix(Shade(kWhite, 0.72f + 0.14f * wave), kWhite, crest);
}

}  // namespace

// The ripple texture has to repeat, because the sea's uv is position divided by kRippleTileSize
// and runs far outside 0 to 1.
Landscape Coast() {
    return {
        .atmosphere = {.toSun = {0.55f, 0.8f, -0.25f},
                       .sunLight = {0.56f, 0.5f, 0.38f},
                       .skyLight = {0.6f, 0.66f, 0.76f},
                       .groundLight = {0.56f, 0.53f, 0.48f},
                       .zenith = Rgb(0x1668e0),
                       .midSky = Rgb(0x4aabf7),
                       .horizon = kHaze,
                       .ground = Rgb(0x4a5058),
                       .fogStart = 50,
                       .fogEnd = 250,
                       .fogDensity = 0.62f,
                       .backdrop = CoastBackdrop()},
        .road = {.asphalt = Rgb(0x5a5e68), .verge = Verge, .shade = {0.56f, 0.62f, 0.74f}},
        .tiledTexture = engine::Texture::Painted({256, 256}, {.repeat = true, .mipmaps = true}, Ripples),
        .groups = {PalmBeach, Cliffs, Bridge, Village},
        .postcard = {.group = 0, .section = 1, .bearing = 9},
    };
}

}  // namespace content
