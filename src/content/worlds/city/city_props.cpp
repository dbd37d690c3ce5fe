/*
 * Models the city's roadside props out of bars, boxes, tubes and flat panels. The Add functions
 * write into a section along its whole length, while the others return a Scenery about its own
 * origin for the caller to place. Light is mostly built up in layers: a mesh that glows by itself,
 * a halo around it and, where it should reach the road, an entry in `pools`. Heights over the road
 * are counted from kHeadroom, so props follow if that changes.
 */
#include "content/worlds/city/city_props.h"

#include "content/modelling/outlines.h"
#include "content/worlds/city/buildings.h"
#include "content/worlds/kit/landforms.h"
#include "content/worlds/kit/roadside.h"

namespace content {

using engine::kWhite;
using engine::Mix;

namespace {

constexpr Color kConcrete = Rgb(0xa9adc4);

/// Stands on the right of the road and reaches over it.
Scenery StreetLamp(Color light) {
    // The head hangs 2.6 towards the road. Its box is 0.2 high, so its underside is still 0.1
    // above kHeadroom.
    constexpr vec3 kHead{-2.6f, kHeadroom + 0.2f, 0};
    Scenery lamp;
    lamp.solid.Use(Rgb(0x8a90b0))
        .Tube({{0, 0, 0}, {0, kHead.y - 1, 0}, {-0.7f, kHead.y, 0}, kHead + vec3(0, 0.15f, 0)}, 0.11f, 4);
    lamp.solid.Use(Mix(light, kWhite, 0.6f), 0, 1).Box(kHead, {1.2f, 0.2f, 0.5f});
    // Set 0.4 towards -z, ahead of the box's front face at 0.25, so that the box does not cut into
    // the halo.
    AddHalo(lamp, kHead - vec3(0, 0.1f, 0.4f), {4.6f, 3.4f}, light.WithAlpha(0.85f));
    lamp.pools.push_back({{kHead.x - 1.6f, 0, 0}, 10, light * 2.6f});
    return lamp;
}

}  // namespace

void AddStreetLamps(Section& section, Color light) {
    const Scenery lamp = StreetLamp(light);
    for (float z : EvenlyAlong(2)) {
        // The lamp is modelled for the right side; a scale of -1 in x mirrors it for the left, so
        // the arm reaches over the road from both. The head ends up at 9.4 - 2.6 = 6.8 from the
        // middle.
        for (float side : {-1.0f, 1.0f}) section.Place(lamp, {{side * 9.4f, 0, z}, {}, {side, 1, 1}});
    }
}

void AddKerbs(Section& section) {
    constexpr float x = kAsphaltEdgeX;
    for (float side : {-1.0f, 1.0f}) {
        AddStrip(section.solid.Use(kConcrete), side, {{x, 0}, {x + 0.03f, 0.14f}, {x + 0.3f, 0.14f}, {x + 0.3f, 0}});
    }
}

void AddLitBarrier(Section& section, float side, Color light) {
    constexpr float x = kAsphaltEdgeX;
    AddStrip(section.solid.Use(kConcrete), side,
             {{x, 0}, {x + 0.22f, 0.3f}, {x + 0.28f, 0.95f}, {x + 0.6f, 0.95f}, {x + 0.7f, 0}});
    for (float z : EvenlyAlong(6)) {
        // At height 0.72 the sloping wall stands about 0.26 out from the asphalt's edge, so a
        // panel at 0.2 lies just in front of it. The quarter turn, signed by side, faces it to the
        // road.
        section.solid.Use(light, 0, 1).At({{side * (x + 0.2f), 0.72f, z}, {0, side * 90, 0}}, [&] {
            section.solid.Panel({}, {5, 0.12f});
        });
    }
}

Scenery NeonSign(Sign sign, float width, Color glow) {
    Scenery neon;
    // The box's front is at 0.15 and its back at 0.45. The sign at 0 is therefore in front of it
    // and the halo at 0.6 behind, where it shows as a rim of light.
    neon.solid.Use(kDarkSteel).Box({0, 0, 0.3f}, {width, width / 2, 0.3f});
    AddSign(neon.signs, sign, {}, width, 1);
    AddHalo(neon, {0, 0, 0.6f}, vec2(1.9f, 1.3f) * width, glow.WithAlpha(0.55f));
    return neon;
}

Scenery Lanterns(Color color) {
    constexpr int kCount = 8;
    constexpr float kSag = 1.2f;
    const vec3 left(-13, kHeadroom + 2.2f, 0), right(13, left.y, 0);
    Scenery string;
    AddWire(string.near.Use(kDarkSteel), left, right, kSag, 0.04f);
    for (int i = 0; i < kCount; ++i) {
        // Dividing by kCount + 1 keeps lanterns off the wire's ends: the first hangs at 1/9 and
        // the last at 8/9. Of the 2.2 above kHeadroom, sag takes up to 1.2 and the drop 0.5, which
        // leaves 0.5 for a lantern's lower half.
        const vec3 place = AlongWire(left, right, kSag, (i + 1.0f) / (kCount + 1)) - vec3(0, 0.5f, 0);
        string.near.Use(Mix(color, kWhite, 0.2f), 0, 1).Sphere(place, {0.44f, 0.46f, 0.44f}, 8);
        string.far.Use(Mix(color, kWhite, 0.2f), 0, 1).Panel(place, {0.65f, 0.8f});
        AddHalo(string, place - vec3(0, 0, 0.5f), vec2(2.4f), color.WithAlpha(0.7f));
    }
    return string;
}

Scenery Overpass(Color light) {
    constexpr float kLength = 220, kWidth = 11, kDeckY = kHeadroom + 1.1f;
    Scenery bridge;
    MeshBuilder& mesh = bridge.solid;
    mesh.Use(Mix(kConcrete, light, 0.3f), 0, 0.15f).Box({0, kDeckY, 0}, {kLength, 1.6f, kWidth});
    mesh.Use(Shade(kConcrete, 1.3f)).Box({0, kDeckY + 1.2f, -kWidth / 2}, {kLength, 1, 0.6f});
    mesh.Use(light, 0, 1).Panel({0, kDeckY - 0.5f, -kWidth / 2 - 0.3f}, {kLength, 0.22f});
    mesh.Mirrored([&] {
        // Mirrored repeats the beam at -20, so the two halves meet at 0. Its underside lies
        // exactly at kHeadroom and its top reaches 0.1 into the deck.
        for (float z : {-3.5f, 0.0f, 3.5f}) mesh.Use(kDarkSteel).Box({20, kHeadroom + 0.2f, z}, {40, 0.4f, 0.6f});
        mesh.Use(light, 0, 1).Panel({11.5f, 3.4f, -3.4f}, {0.25f, 4});
        for (float x : {11.5f, 36.0f, 62.0f}) mesh.Use(kConcrete).TaperedBox({x, 0, 0}, {1.6f, 5}, {2.4f, 9}, kDeckY);
        mesh.Use(kWhite, 0, 1).Box({3.7f, kHeadroom + 0.2f, 0}, {0.4f, 0.15f, kWidth - 3});
    });
    for (float x : {-4.0f, 4.0f})
        AddSign(bridge.signs, Sign::Route, {x, kDeckY + 1.2f, -kWidth / 2 - 0.7f}, 5.6f, 0.9f);
    bridge.pools.push_back({{}, 11, light * 2.2f});
    return bridge;
}

Scenery LightArch(Color color) {
    // The legs start 3 below the ground, so their open ends stay buried.
    const Path bow =
        AtDepth(Rounded({{10.2f, -3}, {10.2f, 7}, {6, 10.6f}, {-6, 10.6f}, {-10.2f, 7}, {-10.2f, -3}}, 1.5f, 2), 0);
    Scenery arch;
    arch.solid.Use(Mix(color, kWhite, 0.25f), 0, 1).Tube(bow, 0.14f, 3);
    // A thicker, dimmer copy, 0.4 behind and slightly larger, gives the bright tube a coloured rim
    // when seen close.
    arch.near.Use(Shade(color, 0.4f), 0, 0.8f).At({{0, 0, 0.4f}, {}, {1.025f, 1.025f, 1}}, [&] {
        arch.near.Tube(bow, 0.34f, 3);
    });
    arch.pools.push_back({{-6, 0, 0}, 6, color * 2.2f});
    arch.pools.push_back({{6, 0, 0}, 6, color * 2.2f});
    return arch;
}

Scenery FerrisWheel() {
    constexpr int kSpokes = 16;
    constexpr float kRadius = 20;
    constexpr vec2 kHub{0, 24};
    Scenery wheel;
    MeshBuilder& mesh = wheel.solid;
    mesh.Mirrored([&] { AddBar(mesh.Use(kSteel, 0, 0.3f), {10, -2, 1}, vec3(kHub, 1), 0.8f); });
    // Twice as many segments as spokes puts a corner of the rim at the end of each spoke.
    mesh.Use(kNeonColors[1], 0, 1).Tube(AtDepth(Arc(kHub, vec2(kRadius), 0, 360, 2 * kSpokes), 0), 0.3f, 3);
    mesh.Use(kNeonColors[0], 0, 1).Tube(AtDepth(Arc(kHub, vec2(kRadius * 0.6f), 0, 360, kSpokes), 0), 0.2f, 3);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const vec3 end(kHub + Direction(360.0f * spoke / kSpokes) * kRadius, 0);
        // Four colours divide sixteen spokes evenly. With all five, the last spoke (15 % 5 = 0)
        // would match the first beside it.
        const Color color = kNeonColors[spoke % 4];
        mesh.Use(kNeonColors[2], 0, 1).Cylinder(vec3(kHub, 0), end, 0.12f, 0.12f, 3, false);
        // Cabins hang straight down whatever the spoke's angle. The lowest one's floor is at 24 -
        // 20 - 1.2 - 0.85 = 1.95, clear of the ground.
        mesh.Use(color, 0, 1).Box(end - vec3(0, 1.2f, 0), vec3(1.7f));
        AddHalo(wheel, end - vec3(0, 1.2f, 1.2f), vec2(6), color.WithAlpha(0.6f));
    }
    AddHalo(wheel, vec3(kHub, -1), vec2(12), Rgb(0xffd9f0));
    return wheel;
}

}  // namespace content
