/*
 * Turns a CarDesign into the objects and pictures that show it. Each route starts by building a
 * Coachwork at some level of detail and letting the design dress it; meshes, plate, badges and
 * lamp glows are then placed by asking that Coachwork for points on its surface. Race cars share
 * one set of meshes for each design and keep their front wheels as separate objects. The showroom
 * car is built anew with its reflection and hands its switchable pieces to MainCar, and the
 * photograph renders a car with its wheels fixed.
 */
#include "content/cars/exterior.h"

#include "content/cars/body/shade.h"
#include "content/cars/nitro_flames.h"
#include "content/cars/showroom.h"
#include "content/modelling/materials.h"
#include "content/modelling/outlines.h"
#include "content/modelling/painter.h"
#include "engine/render/still.h"
#include "game/ui/garage/main_car.h"

namespace content {
namespace {

using engine::MeshRef;
using engine::MeshRenderer;
using engine::Object;

/// From here on, other players' cars are drawn like traffic.
constexpr float kCoarseDistance = 32;

// The shape and paint go in before dress runs, because designs read them back through car.shape()
// and car.paint().
Coachwork Dressed(const CarDesign& design, Detail detail) {
    Coachwork car(design.shape, design.paint, detail);
    design.dress(car);
    return car;
}

// All four wheels become part of the one mesh, which suits uses where the front wheels need not
// turn.
MeshBuilder OnItsWheels(const CarDesign& design, Detail detail) {
    const Coachwork car = Dressed(design, detail);
    MeshBuilder mesh = car.Body();
    car.AddWheels(mesh, design.wheels, {design.shape.rearAxle, design.shape.frontAxle});
    return mesh;
}

// The shadow is 0.1 shorter than the car and centred between its ends. For a tail at -1.88 and a
// nose at 1.92 it is 3.7 long around z = 0.02.
MeshBuilder Shadow(const BodyShape& shape) {
    MeshBuilder mesh;
    AddGroundShadow(mesh, {shape.width, shape.nose.z - shape.tail.z - 0.1f}, (shape.nose.z + shape.tail.z) / 2, 3);
    return mesh;
}

engine::TextureRef PlateTexture(const std::string& text) {
    return engine::LoadOrMake<engine::Texture>("Cars/Plate/" + text, [&] {
        constexpr Color kInk = Rgb(0x141a2a);
        Painter plate({192, 48}, kInk);
        // The fill leaves two pixels of the ink background as a frame. The text is centred at 104,
        // halfway between the orange band's end at 18 and the plate's edge at 190.
        plate.Fill({{2, 2}, {190, 46}}, kNumberPlate.color, 5);
        plate.Fill({{2, 2}, {18, 46}}, Rgb(0xf08a1c), 3);
        plate.Text(text, {104, 24}, 26, kInk, 0.17f);
        return plate.ToTexture();
    });
}

engine::TextureRef PlainPlate() {
    return PlateTexture("PL-208");
}

MeshRef NumberPlate(const Coachwork& car, const CarDesign& design) {
    MeshBuilder mesh;
    const vec3 place = car.PointAt(View::Rear, {0, design.plateY});
    // The panel is 4 to 1, like the 192 by 48 texture, so the text is not stretched. Negative z
    // moves it out from the tail.
    mesh.Use(engine::kWhite, 0, 0.35f).Panel(place - vec3(0, 0, 0.028f), {0.48f, 0.12f});
    return mesh.Build();
}

MeshRef Badges(const Coachwork& car, const CarDesign& design, bool branded) {
    constexpr float kDiameter = 0.095f;
    MeshBuilder mesh;
    const auto badge = [&] { AddBadge(mesh, design, kDiameter, branded); };
    mesh.At({car.PointAt(View::Rear, {0, design.badgeY}) - vec3(0, 0, 0.01f)}, badge);
    const float z = design.shape.nose.z - 0.24f;
    // Two points 0.1 apart give the slope of the bonnet under the badge. If the surface falls from
    // 0.80 to 0.78, the slope is about 11 degrees and the badge is tilted by 79 instead of the 90
    // that would lay it level.
    const vec3 behind = car.PointAt(View::Top, {0, z - 0.05f}), ahead = car.PointAt(View::Top, {0, z + 0.05f});
    const float slope = engine::Degrees(std::atan2(behind.y - ahead.y, ahead.z - behind.z));
    mesh.At({car.PointAt(View::Top, {0, z}) + vec3(0, 0.004f, 0), {90 - slope, 180, 0}}, badge);
    return mesh.Build();
}

/// The meshes of a car on the road, which every copy of it shares.
struct RaceMeshes {
    // The body has the rear wheels built in and the coarse mesh has all four; the separate wheels
    // are for the front axle.
    MeshRef body, coarse, shade, plate, leftWheel, rightWheel;
    vec3 frontWheel;
    Path exhausts;
};

std::shared_ptr<RaceMeshes> MakeRaceMeshes(const CarDesign& design) {
    const Coachwork car = Dressed(design, Detail::Race);
    MeshBuilder body = car.Body(), shade = Shadow(design.shape), right, left;
    AddLampGlows(shade, car, {.radii = {0.3f, 0.2f}, .sides = 12, .tail = kTailLight.color.WithAlpha(0.3f)});
    // Only the rear axle is added here, since the front wheels must turn on their own.
    car.AddWheels(body, design.wheels, {design.shape.rearAxle});
    AddWheel(right, design.wheels, design.shape.wheelRadius, Detail::Race);
    left.At({.scale = {-1, 1, 1}}, [&] { left.Append(right); });
    // The values are matched to the fields by position. Several neighbours are of the same type,
    // so swapping two of them, such as left and right, would still compile.
    return std::make_shared<RaceMeshes>(RaceMeshes{body.Build(), OnItsWheels(design, Detail::Traffic).Build(),
                                                   shade.Build(), NumberPlate(car, design), left.Build(), right.Build(),
                                                   car.WheelCentre(design.shape.frontAxle), car.exhausts()});
}

/// The car upside down and sinking into the colour of the turntable, which is open beneath it.
MeshRef Reflection(const CarDesign& design) {
    constexpr float kDepth = 0.85f, kStrength = 0.36f, kHiddenUpness = 0.35f;
    const MeshBuilder car = OnItsWheels(design, Detail::Race);
    std::vector<engine::Vertex> vertices = car.vertices();
    std::vector<std::uint32_t> indices;
    for (auto triangle = car.indices().begin(); triangle != car.indices().end(); triangle += 3) {
        // A floor mirrors little of what faces up.
        const bool shows = std::any_of(triangle, triangle + 3, [&](std::uint32_t index) {
            // One low vertex that does not face up is enough to keep a triangle, so pieces
            // crossing the limit stay whole and the fade hides their upper part.
            return vertices[index].position.y < kDepth && vertices[index].normal.y < kHiddenUpness;
        });
        if (shows) indices.insert(indices.end(), triangle, triangle + 3);
    }
    // Strength falls from 0.36 at the floor through 0.18 at a height of 0.425 to nothing at 0.85.
    // The new vertices no longer carry their normals, so this must come after the triangles are
    // chosen, and before the flip while heights are still positive.
    for (engine::Vertex& vertex : vertices) {
        const float strength = kStrength * engine::Clamp01(1 - vertex.position.y / kDepth);
        vertex = {
            .position = vertex.position, .color = engine::Mix(kTurntableColor, vertex.color, strength), .glow = 1};
    }
    MeshBuilder mesh;
    mesh.At({.scale = {1, -1, 1}}, [&] { mesh.Add(vertices, indices); });
    return mesh.Build();
}

Object& AddHeadlights(Object& root, const Coachwork& car) {
    constexpr Color kBeam = Rgb(0xcfe4ff);
    MeshBuilder glow;
    glow.Mirrored([&] {
        // The design must have at least one headlamp, as the first is read without a check.
        const vec3 lamp = car.headlamps().front();
        glow.Use(kBeam.WithAlpha(0.55f)).Floor({lamp.x, 0.03f, car.shape().nose.z + 1.3f}, {1.9f, 3.6f});
        for (const vec3& each : car.headlamps()) {
            // The brightness is shared out, so three lamps get about 0.23 each and a car with many
            // does not outshine the others.
            glow.Use(kBeam.WithAlpha(0.7f / car.headlamps().size()));
            glow.At({each + vec3(0, 0.03f, 0.07f), {0, 180, 0}}, [&] { glow.Panel({}, {0.75f, 0.5f}); });
        }
    });
    Object& light = AddModel(root, "light", car.LitHeadlamps().Build());
    // The halo goes on the same object as the lit lamps, so switching that object switches both.
    light.Add<MeshRenderer>(glow.Build(), HaloMaterial());
    return light;
}

}  // namespace

void BuildRaceExterior(Object& car, const CarDesign& design) {
    const auto meshes = engine::LoadOrMake<RaceMeshes>(design.name, [&] { return MakeRaceMeshes(design); });
    // Wheels and plate pass no far mesh, because the coarse body already has its own wheels.
    const auto addPart = [&](const char* name, MeshRef mesh, engine::MaterialRef material, MeshRef coarse) -> Object& {
        Object& part = AddModel(car, name, std::move(mesh), std::move(material));
        part.Get<MeshRenderer>()->AddFarMesh(kCoarseDistance, std::move(coarse));
        return part;
    };
    addPart("Body", meshes->body, SolidMaterial(), meshes->coarse);
    addPart("Plate", meshes->plate, NewLitMaterial(PlainPlate()), nullptr);
    addPart("luntai_L", meshes->leftWheel, SolidMaterial(), nullptr)
        .setLocalPosition(meshes->frontWheel * vec3(-1, 1, 1));
    addPart("luntai_R", meshes->rightWheel, SolidMaterial(), nullptr).setLocalPosition(meshes->frontWheel);
    AddModel(car, "Shade", meshes->shade, ShadeMaterial());
    AddNitroFlames(car, meshes->exhausts);
}

void BuildShowroomCar(Object& root, const CarDesign& design) {
    const Coachwork car = Dressed(design, Detail::Showroom);
    MeshBuilder body = car.Body();
    car.AddWheels(body, design.wheels, {design.shape.rearAxle, design.shape.frontAxle});
    AddModel(root, "Body", body.Build(), StudioMaterial());
    AddModel(root, "Shadow", Shadow(design.shape).Build(), ShadeMaterial());
    AddModel(root, "Reflection", Reflection(design));

    auto& mainCar = root.Add<game::MainCar>();
    mainCar.light = AddHeadlights(root, car);
    // The list must be filled before the plate is added below, which takes its first material.
    // MainCar thus holds the very material that the plate shows, along with the textures for it.
    mainCar.mats = {NewLitMaterial(PlainPlate())};
    mainCar.haveTextures = {PlateTexture(design.name)};
    mainCar.nonTextures = {PlainPlate()};
    AddModel(root, "Plate", NumberPlate(car, design), mainCar.mats.front());
    // Both sets of badges sit in the same places and differ in whether they are branded.
    mainCar.haveBiaos = {AddModel(root, "Badges", Badges(car, design, true), StudioMaterial())};
    mainCar.noneBiaos = {AddModel(root, "PlainBadges", Badges(car, design, false), StudioMaterial())};
}

engine::TextureRef PhotographCar(const CarDesign& design) {
    // The design is captured by value, since the picture is taken later, when the caller's design
    // may be gone.
    return engine::Texture::Photograph({512, 256}, [design] {
        // The viewpoint is set 11 back along this direction from a point near the middle of the
        // car, so changing the angles keeps the car in view.
        const engine::quat view = engine::FromEuler({9, 128, 0});
        return engine::Still{
            .pieces = {{OnItsWheels(design, Detail::Race).Build(), StudioMaterial()},
                       {Shadow(design.shape).Build(), ShadeMaterial()}},
            .atmosphere = StudioLight(),
            .viewpoint = {vec3(0, 0.56f, 0.12f) - view * vec3(0, 0, 11), view, 14, 1, 100},
        };
    });
}

}  // namespace content
