/*
 * Builds a round hall out of lathed profiles and adds a camera that orbits its centre. The pit,
 * the rim, the floor and the wall are rings that meet edge to edge, and AddBand finds a vertex's
 * colour again from its radius and height. Solid faces and glows go into two mesh builders,
 * because they end up under different materials. The showroom object is made first, since the
 * camera takes it as its target.
 */
#include "content/cars/showroom.h"

#include "content/modelling/materials.h"
#include "content/modelling/outlines.h"
#include "engine/render/camera.h"
#include "game/racing/camera/camera_rotate.h"

namespace content {
namespace {

using engine::Object;

constexpr float kTurntableRadius = 3.3f, kHallRadius = 13, kHallHeight = 12;
constexpr int kSides = 72;
constexpr Color kWarm = Rgb(0xffa63a), kCool = Rgb(0x6fc8ff);
constexpr Color kFloor = Rgb(0x111a33), kWall = Rgb(0x16234a), kDark = Rgb(0x070b1a);

struct ColorStop {
    vec2 place;  ///< Radius and height.
    Color color;
};

/// A band all round the hall whose colour runs from stop to stop. Listed from the middle out and then up, it shows.
void AddBand(MeshBuilder& mesh, const std::vector<ColorStop>& stops) {
    Outline profile;
    // Lathe is given its profile from the outside in, as in the direct calls in AddTurntable, so
    // the stops are turned round here to make the band face the viewer.
    for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) profile.push_back(stop->place);
    const auto colour = [&](engine::Vertex& vertex) {
        const vec2 place(std::hypot(vertex.position.x, vertex.position.z), vertex.position.y);
        // A lathed vertex can lie anywhere round the circle, so it is matched by radius and
        // height: {0, 0, 13} and {13, 0, 0} both hit the stop {13, 0}. The tolerance absorbs
        // rounding, so stops must stay further apart than 0.001. A vertex that matches none keeps
        // its colour.
        for (const ColorStop& stop : stops) {
            if (glm::distance(stop.place, place) < 1e-3f) vertex.color = stop.color;
        }
    };
    mesh.Reworked(colour, [&] { mesh.Lathe(profile, kSides); });
}

/// It has no top: one looks down into a bowl of one colour, in which each car hangs its own reflection.
void AddTurntable(MeshBuilder& mesh) {
    constexpr float r = kTurntableRadius;
    mesh.Use(kTurntableColor).Lathe({{r, 0}, {r, -1.7f}, {0, -1.7f}}, kSides);
    // The rim starts 0.02 inside the pit's edge and ends at 3.4, the lit ring fills 3.4 to 3.45,
    // and the floor goes on from there to the wall at 13. Moving one edge means moving its
    // neighbour.
    AddBand(mesh, {{{r - 0.02f, 0}, kTurntableColor}, {{r + 0.1f, 0}, Rgb(0x46557d)}});
    mesh.Use(Rgb(0xffd9a0)).Lathe({{r + 0.15f, 0}, {r + 0.1f, 0}}, kSides);
    AddBand(mesh, {{{r + 0.15f, 0}, engine::Mix(kFloor, kWarm, 0.75f)},
                   {{r + 0.26f, 0}, engine::Mix(kFloor, kWarm, 0.3f)},
                   {{r + 0.7f, 0}, Rgb(0x252a42)},
                   {{r + 2.5f, 0}, kFloor},
                   {{kHallRadius - 3, 0}, Rgb(0x111b3a)},
                   {{kHallRadius, 0}, Rgb(0x223f7d)}});
}

void AddWall(MeshBuilder& mesh) {
    constexpr float r = kHallRadius;
    AddBand(mesh, {{{r, 0}, kCool},
                   {{r, 0.05f}, kCool},
                   {{r, 0.09f}, Rgb(0x284c96)},
                   {{r, 0.9f}, kWall},
                   {{r, 4.5f}, kDark},
                   {{r, kHallHeight}, kDark}});
}

/// A slanted bar of light on the wall ahead.
void AddLightBar(MeshBuilder& mesh, MeshBuilder& glow, Color color) {
    constexpr float z = kHallRadius - 0.25f, kHeight = 7;
    const Placement bar{{0, 0.3f, z}, {0, 0, -13}};
    mesh.Use(engine::Mix(color, engine::kWhite, 0.55f)).At(bar, [&] {
        mesh.Panel({0, kHeight / 2, 0}, {0.07f, kHeight});
    });
    glow.Use(color.WithAlpha(0.5f)).At(bar, [&] { glow.Panel({0, 1.5f, -0.1f}, {1.3f, 5}); });
    // Laid outside the bar's placement, so the patch stays flat while the bar leans. The 0.02
    // lifts it off the floor, with which it would otherwise coincide.
    glow.Use(color.WithAlpha(0.3f)).Floor({0, 0.02f, z - 1.2f}, {1.1f, 6});
}

void BuildHall(Object& showroom) {
    constexpr int kLightBars = 24;
    MeshBuilder hall, glow;
    AddTurntable(hall);
    AddWall(hall);
    for (int bar = 0; bar < kLightBars; ++bar) {
        const Placement round{.angles = {0, 360.0f * bar / kLightBars, 0}};
        // Both builders must be turned together, or the glows would pile up at one place. Bars
        // stand 15 degrees apart, and numbers 0, 4, 8 and so on are warm, which makes 6 of the 24.
        hall.At(round, [&] { glow.At(round, [&] { AddLightBar(hall, glow, bar % 4 == 0 ? kWarm : kCool); }); });
    }
    AddModel(showroom, "Hall", hall.Build(), NewUnlitMaterial());
    AddModel(showroom, "Glow", glow.Build(), HaloMaterial());
}

void BuildOrbitCamera(Object& showroom) {
    Object& object = Object::Create("Main Camera");
    auto& camera = object.Add<engine::Camera>();
    camera.fieldOfView = 32;
    camera.nearDistance = 0.5f;

    auto& orbit = object.Add<game::CameraRotate>();
    orbit.targetObject = showroom;
    // Aiming low lifts the car clear of the bars along the bottom of the menu.
    orbit.targetOffset = {0, -0.22f, 0};
    orbit.averageDistance = 8.4f;
    orbit.minDistance = 6;
    orbit.maxDistance = 11;
    orbit.yMinLimit = 6;
    orbit.yMaxLimit = 45;
    object.setLocalAngles({14, 132, 0});
    // Needs the angles, distance and offset set above, as it steps back 8.4 along the view
    // direction. The camera thus starts out looking at {0, 0.22, 0}.
    object.setPosition(-object.forward() * orbit.averageDistance - orbit.targetOffset);
}

}  // namespace

engine::Atmosphere StudioLight() {
    return {
        .toSun = glm::normalize(vec3(-0.35f, 0.85f, 0.4f)),
        .sunLight = {0.42f, 0.41f, 0.38f},
        .skyLight = {0.72f, 0.73f, 0.78f},
        .groundLight = {0.56f, 0.55f, 0.6f},
        .zenith = Rgb(0x1c2848),
        .horizon = {0.85f, 1.0f, 1.3f},
        .ground = Rgb(0x05070f),
        .fogDensity = 0,
    };
}

engine::MaterialRef StudioMaterial() {
    return engine::LoadOrMake<engine::Material>("Materials/Studio", [] {
        auto material = std::make_shared<engine::Material>("studio");
        material->SetColor(engine::Material::kColor, engine::kWhite);
        return material;
    });
}

void BuildShowroom() {
    Object& showroom = Object::Create("Showroom");
    showroom.Add<engine::Environment>(StudioLight());
    BuildHall(showroom);
    BuildOrbitCamera(showroom);
}

}  // namespace content
