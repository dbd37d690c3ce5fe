/*
 * Puts together rails, posts, signs and gantries from a few cheap shapes, mainly the four-sided
 * bars of AddBar. What must be seen from afar goes into `solid`, small parts into `near`, and
 * pictures into `signs`, which is drawn with a texture of its own. Fronts face -z, towards the
 * oncoming camera, so whatever lies on a surface gets a slightly smaller z.
 */
#include "content/worlds/kit/roadside.h"

#include "content/modelling/outlines.h"

namespace content {

using engine::Mix;

void AddBar(MeshBuilder& mesh, vec3 from, vec3 to, float thickness) {
    // With four sides the radius reaches to a corner. 0.7 is about half the diagonal of a unit
    // square, so the faces come out `thickness` wide.
    mesh.Cylinder(from, to, thickness * 0.7f, thickness * 0.7f, 4, false);
}

vec3 AlongWire(vec3 from, vec3 to, float sag, float t) {
    // 4t(1 - t) is 0 at both ends and 1 halfway, so `sag` is the drop in the middle; at a quarter
    // of the way it is 0.75 of that.
    return Mix(from, to, t) - vec3(0, 4 * sag * t * (1 - t), 0);
}

void AddWire(MeshBuilder& mesh, vec3 from, vec3 to, float sag, float radius) {
    constexpr int kSteps = 4;
    Path path;
    for (int i = 0; i <= kSteps; ++i) path.push_back(AlongWire(from, to, sag, static_cast<float>(i) / kSteps));
    mesh.Tube(path, radius, 3);
}

void AddStrip(MeshBuilder& mesh, float side, const Outline& rightOutline) {
    mesh.At({.scale = {side, 1, 1}}, [&] { mesh.Extrude(rightOutline, -kHalfSection, kHalfSection, 0); });
}

void AddHalo(Scenery& scenery, vec3 centre, vec2 size, Color color) {
    scenery.halos.Use(color).Panel(centre, size);
}

void AddGuardRail(Section& section, float side) {
    constexpr float x = kBarrierX;
    AddStrip(section.solid.Use(kSteel), side,
             {{x, 0.42f}, {x - 0.08f, 0.5f}, {x - 0.01f, 0.6f}, {x - 0.08f, 0.7f}, {x, 0.78f}, {x + 0.04f, 0.6f}});
    for (float z : EvenlyAlong(12)) {
        AddBar(section.near.Use(Rgb(0x8d96a3)), {side * (x + 0.12f), 0, z}, {side * (x + 0.12f), 0.74f, z}, 0.13f);
    }
    for (float z : EvenlyAlong(4)) {
        section.near.Use(Rgb(0xff7a1e), 0, 0.8f).Panel({side * (x - 0.06f), 0.86f, z}, {0.14f, 0.16f});
    }
}

void AddMarkerPosts(Section& section) {
    MeshBuilder& mesh = section.near;
    mesh.Mirrored([&] {
        for (float z : EvenlyAlong(4)) {
            AddBar(mesh.Use(engine::kWhite, 0, 0.3f), {kBarrierX, 0, z}, {kBarrierX, 1, z}, 0.13f);
            // The post reaches less than 0.1 from its centre, so the reflector lies just in front
            // of it instead of inside.
            mesh.Use(Rgb(0xff3a24), 0, 1).Panel({kBarrierX, 0.82f, z - 0.1f}, {0.17f, 0.2f});
        }
    });
}

Scenery Billboard(Sign sign, float glow) {
    constexpr float kWidth = 10, kMiddleY = 7;
    Scenery board;
    board.solid.Use(kDarkSteel).Box({0, kMiddleY, 0.3f}, {kWidth + 0.4f, kWidth / 2 + 0.4f, 0.3f});
    board.solid.Mirrored([&] { AddBar(board.solid, {3, -2, 0.5f}, {3, kMiddleY, 0.5f}, 0.4f); });
    board.near.Use(kDarkSteel).Box({0, 4.1f, -0.2f}, {kWidth, 0.12f, 1});
    // The mirrored copy crosses this brace and makes an X of it.
    board.near.Mirrored([&] { AddBar(board.near, {3, 0.5f, 0.5f}, {-3, 4, 0.5f}, 0.14f); });
    AddSign(board.signs, sign, {0, kMiddleY, 0}, kWidth, glow);
    return board;
}

void AddTruss(MeshBuilder& mesh, float halfWidth, float height) {
    constexpr int kBays = 6;
    // The 0.2 leaves room for the lower half of the bar, which would otherwise hang below
    // kHeadroom.
    const float low = kHeadroom + 0.2f, high = low + height;
    for (float y : {low, high}) AddBar(mesh, {-halfWidth, y, 0}, {halfWidth, y, 0}, 0.2f);
    mesh.Mirrored([&] {
        AddBar(mesh, {halfWidth, 0, 0}, {halfWidth, high + 0.3f, 0}, 0.42f);
        for (int bay = 0; bay < kBays; ++bay) {
            // A bar starts at the height where the one before it ended: high to low, then low to
            // high. The mirrored half meets this one at the top in the middle.
            AddBar(mesh, {halfWidth * bay / kBays, bay % 2 ? low : high, 0},
                   {halfWidth * (bay + 1) / kBays, bay % 2 ? high : low, 0}, 0.11f);
        }
    });
}

Scenery SignGantry(float glow) {
    Scenery gantry;
    AddTruss(gantry.solid.Use(kSteel), 9.8f, 1.4f);
    for (float x : {-3.9f, 3.9f}) {
        // Three high and centred 1.5 above kHeadroom, the boards end exactly at that limit.
        gantry.solid.Use(kDarkSteel).Box({x, kHeadroom + 1.5f, -0.2f}, {6, 3, 0.1f});
        AddSign(gantry.signs, Sign::Route, {x, kHeadroom + 1.5f, -0.4f}, 6, glow);
    }
    return gantry;
}

}  // namespace content
