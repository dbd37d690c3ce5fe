/*
 * Builds the desert landscape from four section builders, a painted backdrop, a verge colour and
 * the lighting, which Desert() gathers into one Landscape. Each builder makes a Flats first; that
 * lays the sand, and its methods then stand things on the same height function, so props follow
 * the dunes. Random positions come from the section's own stream, so adding or moving a call
 * reshuffles what comes after it.
 */
#include "content/modelling/painter.h"
#include "content/worlds/desert/desert_props.h"
#include "content/worlds/kit/backdrop.h"
#include "content/worlds/kit/landforms.h"
#include "content/worlds/kit/plants.h"
#include "content/worlds/kit/roadside.h"
#include "content/worlds/landscape.h"

// The desert at sunset, with the sun low and a little left of the road.
namespace content {

using engine::Mix;
using glm::smoothstep;

namespace {

constexpr vec2 kSunPlace{-7, 4.6f};
constexpr Color kSand = Rgb(0xe6b070);
constexpr Color kRedSand = Rgb(0xc4804f);
constexpr Color kRock = Rgb(0xb8603f);
constexpr Color kHaze = Rgb(0xffa868);
constexpr Color kScrub[] = {Rgb(0x8a9648), Rgb(0x6f8a4a), Rgb(0xb59a4e)};
constexpr Strata kSandstone{Rgb(0xd67c48), Rgb(0xb84c34), Rgb(0xf0a868), Rgb(0xcf5f3a),
                            Rgb(0xf7c088), Rgb(0xb5452f), Rgb(0xe08850), Rgb(0xd98048)};
constexpr Sign kAdverts[] = {Sign::Cola, Sign::Diner, Sign::Tyres, Sign::Fuel};

/// A section whose sand is laid, ready to have things stood on it.
class Flats {
public:
    /// `duneHeight` holds in the middle of the group.
    Flats(Section& section, float duneHeight) : section_(section), duneHeight_(duneHeight) {
        // The lambda reads duneHeight_, which the initialiser list has set by now. Height pulls
        // the blend toward kSand: 3 up takes 0.1 off the share of kRedSand.
        AddLand(
            section, [this](float x, float along) { return Height(x, along); },
            [](vec3 place, vec3) { return Mix(kSand, kRedSand, 0.1f + 0.35f * Speckle(place) - place.y / 30); });
    }

    vec3 Ground(float x, float z) const { return {x, Height(x, section_.Along(z)) - 0.1f, z}; }
    /// On either side of the road.
    vec3 AnyGround(float nearest, float farthest) {
        const float out = section_.random.Float(nearest, farthest);
        // Flipped before use, so the first spot is on the left and later ones alternate.
        side_ = -side_;
        return Ground(side_ * out, section_.AnyZ());
    }

    void AddCacti(int count) {
        for (int i = 0; i < count; ++i) {
            const vec3 foot = AnyGround(13, 17 + 6.0f * i);
            section_.Place(Saguaro(section_.AnySeed()),
                           {foot, {0, section_.random.Float(-40, 40), 0}, vec3(section_.random.Float(0.9f, 1.45f))});
        }
    }

    void AddScrub(int count) {
        for (int i = 0; i < count; ++i) {
            const Color color = Pick(kScrub, section_.random);
            const Scenery clump = i % 2 ? Bush(color, section_.AnySeed()) : Boulder(kRock, section_.AnySeed());
            section_.Plant(clump, AnyGround(12, 16 + 4.0f * i), 0.6f + 0.12f * i);
            // With the clump this makes three spots a round. Three is odd, so clumps swap sides
            // just as they swap kind: one call's boulders share one side and its bushes the other.
            for (int tuft = 0; tuft < 2; ++tuft) section_.Plant(Tuft(Shade(color, 1.3f), i), AnyGround(9.3f, 14));
        }
    }

    void AddMesa(float nearest, float farthest) {
        const float height = section_.random.Float(20, 38);
        const float radius = section_.random.Float(4, 20);
        // Radius and part of the height are added to the pick, so bulky mesas stand farther back:
        // radius 10 and height 30 turn a pick of 22 into 50.
        const float out = section_.random.Float(nearest, farthest) + radius + height * 0.6f;
        section_.Plant(Mesa(radius, height, kSandstone, section_.AnySeed()),
                       Ground(section_.index % 2 ? -out - 25 : out, kHalfSection / 2));
    }

    void AddBillboard(float side) {
        // Halving the index matters in Outpost, which asks only at multiples of four: a plain
        // index would give Cola each time, while 0 and 4 now give Cola and Tyres.
        section_.Place(Billboard(kAdverts[section_.index / 2 % std::size(kAdverts)], 0.8f),
                       {Ground(side * 19, 10), {0, side * 14, 0}});
    }

private:
    float Height(float x, float along) const {
        constexpr float kUsualDuneHeight = 3.5f;
        const float out = std::max(std::abs(x) - kVergeEdgeX, 0.0f);
        // Folds the swell into ridges: 0.5 becomes a crest of 1, while 0 and 1 both drop to 0.
        // Adding part of x sets the ridges aslant.
        const float crest = 1 - std::abs(2 * Swell(x, along + x * 0.6f, 48) - 1);
        // Both terms are 0 at the verge edge, so the land meets it level. Dunes start 2 beyond it
        // and are full at 50. Where Envelope is 0 the usual height holds, so groups of 1 and 15
        // can join without a step.
        return smoothstep(2.0f, 50.0f, out) * crest * Mix(kUsualDuneHeight, duneHeight_, Envelope(along)) +
               std::min(out * 0.1f, 0.7f) * Swell(x, along, 12, 1);
    }

    Section& section_;
    float duneHeight_;
    float side_ = 1;
};

void OpenRange(Section& section) {
    Flats flats(section, 3.5f);
    AddTelegraphLine(section);
    AddMarkerPosts(section);
    flats.AddCacti(6);
    flats.AddScrub(9);
    flats.AddMesa(22, 70);
    if (section.index % 3 == 2) flats.AddBillboard(section.index % 2 ? 1 : -1);
}

void Canyon(Section& section) {
    Flats flats(section, 1);
    for (float side : {-1.0f, 1.0f}) {
        // Gives how far out the wall stands and how high it is. The height sinks with Envelope, so
        // the canyon opens out. Each side reads its own strip of noise, so the walls don't mirror
        // each other.
        AddCliff(section, side, kSandstone, [side](float along) {
            const float tallest = side > 0 ? 34 : 22;
            return vec2(10.5f + 8 * Swell(side * 90, along, 64, 2),
                        Envelope(along) * tallest * (0.45f + 0.55f * Swell(side * 90, along, 48, 3)));
        });
        AddGuardRail(section, side);
    }
    for (int i = 0; i < 6; ++i)
        section.Plant(Boulder(kRock, section.AnySeed()), flats.AnyGround(11.5f, 15), 0.8f + 0.2f * i);
    flats.AddCacti(2);
    if (section.index % 4 == 2) section.Place(RockArch(kSandstone, section.AnySeed()), {});
}

void Outpost(Section& section) {
    Flats flats(section, 0.5f);
    AddTelegraphLine(section);
    AddMarkerPosts(section);
    flats.AddCacti(2);
    flats.AddScrub(4);
    if (section.index % 2 == 0) flats.AddMesa(60, 100);
    switch (section.index % 4) {
        case 0:
            flats.AddBillboard(-1);
            AddFence(section, -1);
            break;
        case 1: section.Place(FuelStation(), {{21, 0, 0}}); break;
        case 2: section.Place(WaterTower(), {{20, 0, 0}}); break;
        case 3: section.Place(Motel(), {{21, 0, 2}}); break;
    }
    // This section's billboard and fence already take up the left, where the storefronts would go.
    if (section.index % 4 == 0) return;
    for (float z : EvenlyAlong(4)) {
        // Storefronts face -x, so on the left they are mirrored in x to face the road. About one
        // slot in five stays empty.
        if (section.random.Float() < 0.8f) section.Place(Storefront(section.AnySeed()), {{-17, 0, z}, {}, {-1, 1, 1}});
    }
}

void Dunes(Section& section) {
    Flats flats(section, 15);
    AddMarkerPosts(section);
    for (float side : {-1.0f, 1.0f}) AddFence(section, side);
    flats.AddScrub(4);
    flats.AddCacti(1);
    section.Place(WindTurbine(section.AnySeed()), {flats.Ground(section.index % 2 ? 30 : 58, -10)});
    if (section.index % 2 == 0) {
        section.Place(WindTurbine(section.AnySeed()), {flats.Ground(-48, 12)});
    } else {
        section.Plant(Balloon(section.AnySeed()), {section.random.Float(-45, -16), section.random.Float(14, 26), 0});
    }
    if (section.index == 6) section.Place(SignGantry(0.6f), {});
}

std::vector<engine::Piece> DesertBackdrop() {
    Backdrop sky;
    // Laid from back to front, as later shapes blend over earlier ones: glow, sun, clouds,
    // mountains, buttes, ground. The glow's rim has no opacity, so it melts into the sky.
    sky.Disc(kSunPlace, {15, 11}, Rgb(0xffe08a, 0.85f), Rgb(0xffb45e, 0));
    sky.Disc(kSunPlace, {3.1f, 3.05f}, Rgb(0xfffbe0), Rgb(0xfff0a8), 36);
    constexpr float kStreaks[][3] = {{-48, 9, 30}, {-27, 14, 26}, {-17, 7.4f, 16}, {-3, 11, 22}, {6, 6.3f, 14},
                                     {17, 16, 28}, {25, 9, 22},   {50, 12, 30},    {-8, 20, 24}};
    int seed = 0;
    for (const auto& streak : kStreaks) {
        const float high = streak[1] / 20;
        sky.Cloud({streak[0], streak[1]}, {streak[2], streak[2] * 0.06f}, Mix(Rgb(0xf07a78), Rgb(0x8a4a94), high),
                  Mix(Rgb(0xffe09a), Rgb(0xff8f78), high), ++seed);
    }

    const Color farSand = Mix(kRedSand, kHaze, 0.7f);
    sky.Mountains([](float b) { return 0.4f + 3 * Peaks(b, 40, 1); }, kHaze, Rgb(0xf0947c), Rgb(0xdc7a80), 2);
    constexpr float kButtes[][3] = {{-58, 12, 4},         {-41, 5, 5.5f},      {-30, 9, 3.6f},  {-19, 4, 4.6f},
                                    {-14.5f, 0.7f, 3.4f}, {-2.6f, 0.5f, 2.2f}, {2.8f, 2.6f, 3}, {5.6f, 0.6f, 3.6f},
                                    {12, 5, 4.4f},        {24, 9, 3.2f},       {37, 3, 5},      {52, 12, 4}};
    for (const auto& butte : kButtes) sky.Butte(butte[0], {butte[1], butte[2]}, farSand, Rgb(0xc05c6c));
    sky.Ground(farSand, Mix(kRedSand, kHaze, 0.55f));
    return sky.Build();
}

Color Verge(vec2 place) {
    // Noise shifts the edge by up to 0.8: the change to sand runs from 8.9 to 9.6 where it is 0,
    // and from 8.1 to 8.8 where it is 1.
    const float ragged = std::abs(place.x) + 0.8f * Noise({place.x * 2, place.y}, 12);
    return Mix(Rgb(0xb08468), Mix(kSand, kRedSand, 0.5f * Noise(place, 12, 1)), smoothstep(8.9f, 9.6f, ragged));
}

}  // namespace

// The halo points along kSunPlace, but toSun is set by itself, so moving the painted sun leaves
// the shading as it is.
Landscape Desert() {
    return {
        .atmosphere = {.toSun = {-0.82f, 0.46f, 0.34f},
                       .sunLight = {0.74f, 0.54f, 0.26f},
                       .skyLight = {0.66f, 0.6f, 0.72f},
                       .groundLight = {0.68f, 0.52f, 0.5f},
                       .zenith = Rgb(0x3d3585),
                       .midSky = Rgb(0xd8608a),
                       .horizon = kHaze,
                       .ground = Rgb(0x52363a),
                       .toHalo = engine::FromEuler({-kSunPlace.y, kSunPlace.x, 0}) * vec3(0, 0, 1),
                       .halo = {0.2f, 0.16f, 0.02f},
                       .fogStart = 40,
                       .fogEnd = 250,
                       .fogDensity = 0.6f,
                       .backdrop = DesertBackdrop()},
        .road = {.asphalt = Rgb(0x5e5e68), .verge = Verge, .shade = {0.66f, 0.68f, 0.84f}},
        .groups = {OpenRange, Canyon, Outpost, Dunes},
        .postcard = {.group = 0, .section = 1, .bearing = 0},
    };
}

}  // namespace content
