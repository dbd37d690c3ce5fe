/*
 * Builds a car wheel at several levels of detail, from a plain wedge to a full wheel with spokes,
 * barrel and brake. AddWheel picks the level: the wedge is made upright, while the others are
 * modelled lying down and turned onto the x axis by the single At around them. Heights are
 * measured from kFace and most radii from the rim, which keeps the layers in order when the style
 * changes.
 */
#include "content/cars/body/wheel.h"

#include "content/modelling/outlines.h"

namespace content {
namespace {

// A wheel is modelled lying down, with its outer face up at this height.
constexpr float kFace = kTyreWidth / 2;

void AddSpoke(MeshBuilder& mesh, const WheelStyle& style, float rim, float endDegrees, Detail detail) {
    // Four points make an open strip: a flat top, and a skirt on either side that flares out 0.035
    // deeper. The width runs along z whatever `endDegrees` is, so a twisted spoke is sheared, not
    // turned.
    const auto section = [&](float along) {
        const vec2 place = glm::mix(vec2(rim * 0.12f, 0), Direction(endDegrees) * rim * 0.96f, along);
        const float half = glm::mix(style.spokeWidth.x, style.spokeWidth.y, along) * rim / 2;
        // The square bends the spoke: with a dish of 0.02 it lies 0.02 lower at the hub, 0.004
        // lower at 0.55 and level at the rim. The showroom's extra section brings out that bend.
        const float top = kFace - 0.008f - style.dish * (1 - along) * (1 - along);
        const auto at = [&](float across, float depth) { return vec3(place.x, top - depth, place.y + across); };
        return Path{at(-half * 1.3f, 0.035f), at(-half, 0), at(half, 0), at(half * 1.3f, 0.035f)};
    };
    std::vector<Path> sections{section(0), section(1)};
    if (detail == Detail::Showroom) sections.insert(sections.begin() + 1, section(0.55f));
    mesh.Loft(sections, {.creaseDegrees = 35});
}

void AddSpokes(MeshBuilder& mesh, const WheelStyle& style, float rim, Detail detail) {
    mesh.Use(style.metal);
    for (int spoke = 0; spoke < style.spokes; ++spoke) {
        mesh.At({.angles = {0, 360.0f * spoke / style.spokes, 0}}, [&] {
            AddSpoke(mesh, style, rim, style.twistDegrees + style.forkDegrees / 2, detail);
            // Both prongs start at the same point by the hub; a fork of 20 degrees ends 10 to
            // either side of the twist.
            if (style.forkDegrees > 0) AddSpoke(mesh, style, rim, style.twistDegrees - style.forkDegrees / 2, detail);
        });
    }
    const float hub = kFace - style.dish;
    mesh.Lathe({{rim * 0.27f, hub - 0.03f}, {rim * 0.22f, hub}, {0, hub}}, detail == Detail::Showroom ? 14 : 6, 30);
}

void AddBrake(MeshBuilder& mesh, const WheelStyle& style, float rim) {
    const float depth = kFace - style.dish - 0.045f;
    mesh.Use(Rgb(0x5d6067), 0.2f).Lathe({{rim * 0.76f, depth}, {rim * 0.4f, depth}}, 20);
    Outline caliper = Arc({}, vec2(rim * 0.84f), 215, 285, 4);
    // The inner arc runs backward so that the two arcs close into one ring.
    for (const vec2& point : Arc({}, vec2(rim * 0.54f), 280, 220, 2)) caliper.push_back(point);
    mesh.At({.angles = {-90, 0, 0}}, [&] { mesh.Use(style.caliper).Extrude(caliper, depth, depth + 0.014f); });
    const float cap = kFace - style.dish + 0.003f;
    mesh.Use(kGlossBlack).Lathe({{rim * 0.12f, cap}, {0, cap}}, 10);
}

void AddDetailedWheel(MeshBuilder& mesh, const WheelStyle& style, float radius, Detail detail) {
    const bool finest = detail == Detail::Showroom;
    const int sides = finest ? 32 : 16;
    // AddBrake puts its disc 0.005 above this floor, so the two offsets must change together.
    const float rim = radius * style.rim, floor = kFace - style.dish - 0.05f;
    Outline tyre{{0, -kFace}, {radius, -kFace}, {radius, kFace - 0.035f}, {radius - 0.03f, kFace}, {rim, kFace}};
    if (finest) tyre.insert(tyre.end() - 1, {(radius + rim) / 2 - 0.01f, kFace + 0.01f});
    mesh.Use(kRubber).Lathe(tyre, sides, 60);
    mesh.Use(style.lip).Lathe({{rim + 0.004f, kFace + 0.003f}, {rim - 0.018f, kFace - 0.004f}}, sides);
    if (finest) mesh.Use(style.lip.Shaded(0.4f)).Lathe({{rim - 0.018f, kFace - 0.004f}, {rim - 0.03f, floor}}, sides);
    // With no barrel below the lip, the simpler wheel's backing starts just under the face and
    // slopes down to the middle.
    mesh.Use(kVoid).Lathe({{rim, finest ? floor : kFace - 0.01f}, {0, finest ? floor : floor - 0.05f}}, sides);
    AddSpokes(mesh, style, rim, detail);
    if (finest) AddBrake(mesh, style, rim);
}

void AddPlainWheel(MeshBuilder& mesh, const WheelStyle& style, float radius) {
    constexpr int kSides = 10;
    const float rim = radius * style.rim;
    mesh.Use(kRubber).Lathe({{radius, -kFace}, {radius, kFace}, {0, kFace}}, kSides, 60);
    // Spinning spokes blur into a disc that darkens toward the hub.
    MeshBuilder disc;
    disc.Use(style.metal)
        .Reworked(
            [&](engine::Vertex& vertex) {
                // The disc has heights of 0.004 and 0.02 above the face, so just its centre is
                // darkened and the colour blends outward from there.
                if (vertex.position.y > kFace + 0.01f) vertex.color = kPlastic.color;
            },
            [&] {
                disc.Lathe({{rim, kFace + 0.004f}, {0, kFace + 0.02f}}, kSides);
            });
    mesh.Append(disc);
}

}  // namespace

void AddWheel(MeshBuilder& mesh, const WheelStyle& style, float radius, Detail detail) {
    if (detail == Detail::Distant) {
        mesh.Use(kRubber).Extrude({{-kFace, -radius}, {kFace, -radius}, {kFace, radius * 0.7f}}, -radius * 0.8f,
                                  radius * 0.8f);
        return;
    }
    mesh.At({.angles = {0, 0, -90}}, [&] {
        if (detail == Detail::Traffic) {
            AddPlainWheel(mesh, style, radius);
        } else {
            AddDetailedWheel(mesh, style, radius, detail);
        }
    });
}

}  // namespace content
