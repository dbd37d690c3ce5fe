/*
 * Models the desert's roadside props in code. The functions that take a Section build straight
 * into its meshes and run its full length; the rest return a Scenery of their own, set around an
 * origin at ground level. Use sets a surface that holds until the next Use on that mesh, so the
 * order of calls decides the colours. Small parts go to near instead of solid. Whatever varies
 * hangs on the seed, so one seed gives one model.
 */
#include "content/worlds/desert/desert_props.h"

#include "content/modelling/outlines.h"
#include "content/worlds/kit/landforms.h"
#include "content/worlds/kit/roadside.h"

namespace content {

using engine::kWhite;
using engine::Random;

namespace {

constexpr Color kTimber = Rgb(0x6b4432);
constexpr Color kStucco = Rgb(0xffe6c4);
constexpr Color kTeal = Rgb(0x1fb5a8);
constexpr Color kSignalRed = Rgb(0xe8382c);
constexpr Surface kLitWindow{Rgb(0xffd978), 0, 1};

/// An upright rectangle that faces the road.
void AddRoadsidePanel(MeshBuilder& mesh, vec3 centre, vec2 size) {
    // A panel faces -z, so a quarter turn about y points it at -x and lays its width along z.
    mesh.At({centre, {0, 90, 0}}, [&] { mesh.Panel({}, size); });
}

void AddPoleSign(Scenery& scenery, Sign sign, vec3 foot, Color glow) {
    const vec3 centre = foot + vec3(0, 10, 0);
    AddBar(scenery.solid.Use(kDarkSteel), foot + vec3(0, 0, 0.4f), centre + vec3(0, 0, 0.4f), 0.4f);
    scenery.solid.Box(centre + vec3(0, 0, 0.35f), {6.3f, 3.3f, 0.4f});
    // The backing's front face is 0.35 - 0.2 = 0.15 behind the sign, and the halo is farther back,
    // so neither covers it.
    AddSign(scenery.signs, sign, centre, 6, 1);
    AddHalo(scenery, centre + vec3(0, 0, 1), {13, 9}, glow.WithAlpha(0.5f));
}

}  // namespace

void AddTelegraphLine(Section& section) {
    constexpr float kX = 11.2f, kArmY = 8;
    // No pole stands at the far end: the next section's first pole takes the wires there, which is
    // why x and height must be the same in each section.
    for (float z : {-kHalfSection, 0.0f}) {
        // Set again on each pass, because the wires leave their own colour in use.
        AddBar(section.solid.Use(kTimber), {kX, 0, z}, {kX, kArmY + 0.8f, z}, 0.26f);
        AddBar(section.solid, {kX - 1.4f, kArmY, z}, {kX + 1.4f, kArmY, z}, 0.16f);
        AddBar(section.near.Use(kTimber), {kX - 0.9f, kArmY - 0.9f, z}, {kX + 0.9f, kArmY - 0.9f, z}, 0.13f);
        for (float x : {kX - 1.25f, kX + 1.25f}) {
            AddWire(section.solid.Use(Rgb(0x3a2430)), {x, kArmY + 0.1f, z}, {x, kArmY + 0.1f, z + kHalfSection}, 0.8f,
                    0.035f);
        }
    }
}

void AddFence(Section& section, float side) {
    const float x = side * 11.6f;
    for (float y : {0.55f, 1.05f})
        AddBar(section.solid.Use(Shade(kTimber, 1.3f)), {x, y, -kHalfSection}, {x, y, kHalfSection}, 0.1f);
    for (float z : EvenlyAlong(10)) AddBar(section.near.Use(kTimber), {x, 0, z}, {x, 1.3f, z}, 0.16f);
}

Scenery FuelStation() {
    Scenery station;
    MeshBuilder& mesh = station.solid;
    mesh.Use(Rgb(0x9a8a86)).Box({2, -0.4f, 0}, {20, 1, 26});
    mesh.Use(kStucco, 0, 0.5f).Box({-2, 5.4f, 0}, {9, 0.9f, 16});
    mesh.Use(kSignalRed, 0, 0.8f).Box({-2, 5.5f, 0}, {9.3f, 0.4f, 16.3f});
    for (float z : {-5.0f, 5.0f}) {
        AddBar(mesh.Use(kStucco), {-2, 0, z}, {-2, 5, z}, 0.45f);
        mesh.Use(kSignalRed, 0, 0.3f).Box({-2, 1, z * 0.55f}, {0.8f, 2, 1.1f});
        // Sticks out of the pump by 0.05 at either end in x but is narrower in z, so the light
        // shows only on those two faces.
        station.near.Use(kLitWindow).Box({-2, 1.5f, z * 0.55f}, {0.9f, 0.45f, 0.8f});
    }
    mesh.Use(kStucco).Box({8.5f, 2, 0}, {7, 4.2f, 14});
    mesh.Use(kTeal).Box({8.5f, 4.3f, 0}, {7.6f, 0.6f, 14.6f});
    // The shop's wall is at 8.5 - 3.5 = 5, so the glass sits 0.1 in front of it and doesn't
    // flicker against it.
    AddRoadsidePanel(mesh.Use(kLitWindow), {4.9f, 2, 0}, {10, 1.9f});
    mesh.Panel({8.5f, 2, -7.1f}, {4.6f, 1.9f});
    AddPoleSign(station, Sign::Fuel, {-5.5f, 0, -15}, Rgb(0xff8a2b));
    return station;
}

Scenery Motel() {
    Scenery motel;
    MeshBuilder& mesh = motel.solid;
    mesh.Use(Rgb(0xffb9a0), 0, 0.15f).Box({3, 1.4f, 0}, {7, 4.6f, 30});
    mesh.Use(kTeal, 0, 0.2f).TaperedBox({2.3f, 3.7f, 0}, {10, 31.5f}, {3, 27}, 1.5f);
    mesh.Use(kLitWindow).Panel({3, 2, -15.1f}, {3.4f, 1.5f});
    for (float z = -12.5f; z < 13; z += 5) {
        AddRoadsidePanel(mesh.Use(kLitWindow), {-0.6f, 2, z + 1}, {1.7f, 1.2f});
        AddRoadsidePanel(motel.near.Use(kTeal), {-0.6f, 1.3f, z - 1.1f}, {1.1f, 2.5f});
        AddBar(motel.near.Use(kStucco), {-2.4f, -0.5f, z - 2.2f}, {-2.4f, 3.7f, z - 2.2f}, 0.2f);
    }
    AddPoleSign(motel, Sign::Motel, {-5.5f, 0, -19}, Rgb(0xff4060));
    return motel;
}

Scenery Storefront(int seed) {
    constexpr Color kBoards[] = {Rgb(0xd9603b), Rgb(0xf2c078), Rgb(0x5fb3a8), Rgb(0xe8d2b0), Rgb(0xb5563f)};
    Random random(seed);
    // Drawn before the height; swapping the two would change the store that a seed gives.
    const Color boards = Pick(kBoards, random);
    const float height = random.Float(4, 6.5f);
    Scenery store;
    MeshBuilder& mesh = store.solid;
    mesh.Use(boards, 0, 0.15f).Box({3, height / 2 - 0.5f, 0}, {8, height + 1, 8});
    mesh.At({{-1, 0, 0}, {0, 90, 0}}, [&] {
        const float top = height + 0.8f;
        mesh.Use(Shade(boards, 1.15f), 0, 0.15f);
        // Once turned, the false front takes up x from -1.3 to -1, so the windows at -1.4 stand
        // just clear of it.
        mesh.Extrude(
            {{-4.3f, -1}, {4.3f, -1}, {4.3f, top}, {2, top}, {2, top + 1}, {-2, top + 1}, {-2, top}, {-4.3f, top}},
            -0.3f, 0);
    });
    // The last pair shifts the narrow top 1.1 toward the store, so the awning slopes up from the
    // posts to the wall.
    mesh.Use(kTimber).TaperedBox({-2.4f, 2.9f, 0}, {2.6f, 8.6f}, {0.2f, 8.6f}, 0.7f, {1.1f, 0});
    for (float z : {-1.0f, 1.0f}) {
        AddBar(store.near.Use(kTimber), {-3.5f, -0.5f, z * 4}, {-3.5f, 2.9f, z * 4}, 0.18f);
        AddRoadsidePanel(mesh.Use(kLitWindow), {-1.4f, 1.7f, z * 2.3f}, {1.8f, 1.4f});
        mesh.Panel({3 + z * 1.8f, 2.2f, -4.1f}, {1.1f, 1.4f});
    }
    return store;
}

Scenery WaterTower() {
    Scenery tower;
    MeshBuilder& mesh = tower.solid;
    mesh.Use(kTimber);
    for (float degrees = 45; degrees < 360; degrees += 90) {
        const vec2 here = Direction(degrees), next = Direction(degrees + 90);
        AddBar(mesh, {here.x * 3.8f, -1, here.y * 3.8f}, {here.x * 2.5f, 11, here.y * 2.5f}, 0.3f);
        // Both ends lie on legs: these narrow from 3.8 at height -1 to 2.5 at 11, which makes
        // about 3.6 at height 1 and 2.7 at 9. Changing the legs means changing these too.
        AddBar(mesh, {here.x * 3.6f, 1, here.y * 3.6f}, {next.x * 2.7f, 9, next.y * 2.7f}, 0.14f);
    }
    mesh.Use(kStucco, 0, 0.15f).Lathe({{0, 10.4f}, {3.3f, 11}, {3.3f, 15.5f}}, 10);
    mesh.Use(kSignalRed).Lathe({{3.7f, 15.4f}, {0, 17.6f}}, 10);
    return tower;
}

Scenery WindTurbine(int seed) {
    constexpr float kHubY = 27;
    Scenery turbine;
    MeshBuilder& mesh = turbine.solid;
    mesh.Use(kWhite, 0, 0.3f).Cylinder({0, -3, 0}, {0, kHubY, 0}, 0.95f, 0.45f, 6, false);
    mesh.Box({0, kHubY, 0.3f}, {1.3f, 1.3f, 3.2f});
    for (int blade = 0; blade < 3; ++blade) {
        // A three-bladed rotor looks the same every 120 degrees, so the remainder is enough to
        // vary it: seed 250 gives blades at 10, 130 and 250.
        mesh.At({{0, kHubY, -1.5f}, {0, 0, seed % 120 + blade * 120.0f}}, [&] {
            mesh.Extrude({{-0.25f, 0}, {0.25f, 0}, {1, 2.6f}, {-0.1f, 13}}, 0, 0.2f);
        });
    }
    return turbine;
}

Scenery Balloon(int seed) {
    constexpr Color kSilks[] = {kSignalRed, kTeal, Rgb(0x7a4de0), Rgb(0xff8a2b)};
    constexpr vec2 kProfile[] = {{0.7f, 2}, {3.3f, 5.6f}, {4.3f, 8.2f}, {3.8f, 10.6f}, {2.1f, 12.2f}, {0, 12.7f}};
    Random random(seed);
    const Color silk = Pick(kSilks, random);
    std::vector<Path> gores;
    // Twelve steps, an even number, so the two colours alternate right round with no equal
    // neighbours.
    for (const vec2& out : Arc({}, vec2(1), 0, 360, 12)) {
        Path& gore = gores.emplace_back();
        for (const vec2& point : kProfile) gore.emplace_back(out.x * point.x, point.y, out.y * point.x);
    }
    Scenery balloon;
    balloon.solid.Loft(gores, {.surfaceAt = [&](int gore, int) {
                           return Surface{gore % 2 ? Rgb(0xffe9a8) : silk, 0, 0.45f};
                       }});
    balloon.solid.Use(kTimber).Box({0, 0.7f, 0}, vec3(1.1f));
    return balloon;
}

}  // namespace content
