/*
 * Builds the driver's view under one root: a cabin that undoes the turn the driving model gives
 * the root, and in it the furniture, bonnet, instruments, steering wheel and two mirrors.
 * Furniture and wheel pass through Indoors, which bakes light into their vertices, while the
 * bonnet takes an ordinary lit material. Each mirror pairs a pane with a camera through a Mirror
 * looked up by name, so a caller of LeftMirror or BackMirror gets the one the cockpit uses.
 */
#include "content/cars/cockpit/interior.h"

#include "content/cars/cockpit.h"
#include "content/cars/cockpit/furniture.h"
#include "content/cars/cockpit/instruments.h"
#include "content/modelling/materials.h"
#include "content/modelling/outlines.h"
#include "content/modelling/painter.h"
#include "engine/render/camera.h"
#include "game/racing/cockpit/car_body_cube_move.h"
#include "game/racing/cockpit/car_body_manager.h"

namespace content {
namespace {

using engine::MeshRef;
using engine::Object;

/// Where the driving model puts a cockpit's root in the car, after turning it by -90 degrees about x.
constexpr vec3 kRootInCar{0, 0.7f, 0.69f};

struct MirrorPlace {
    Placement glass;
    vec2 size;
    /// Where the camera stands and how far it is turned from straight behind.
    vec3 camera;
    float yawDegrees, fieldOfView;
};

constexpr MirrorPlace kBackMirror{{{0.225f, 0.175f, 0.64f}, {0, 3, 0}}, {0.2f, 0.06f}, {0.3f, 0.1f, -1.5f}, 0, 16};
constexpr MirrorPlace kLeftMirror{
    {{-0.612f, -0.205f, 1.02f}, {0, -10, 0}}, {0.165f, 0.1f}, {-0.8f, -0.1f, -0.6f}, 14, 24};

Mirror SharedMirror(const std::string& name, engine::ivec2 size) {
    return *engine::LoadOrMake<Mirror>(name, [&] {
        // The material is made without the target texture, so the glass shows the camera's picture
        // only once that texture is set on it.
        return std::make_shared<Mirror>(Mirror{NewUnlitMaterial(), engine::Texture::Target(size)});
    });
}

/// A roof keeps out sun and sky, so the inside carries most of its light in its vertices, and shows by night too.
MeshRef Indoors(const std::function<void(MeshBuilder&)>& model) {
    constexpr float kOwnLight = 0.68f;
    const auto bake = [](engine::Vertex& vertex) {
        if (vertex.glow > 0) return;
        const float fromWindscreen = glm::dot(vertex.normal, glm::normalize(vec3(-0.2f, 1, -0.25f)));
        // Brightness runs from 1.4 for a surface that faces the light squarely to 0.5 for one
        // turned away. It is baked in the mesh's own axes, so the steering wheel carries its
        // shading round with it.
        vertex.color = (vertex.color * (0.95f + 0.45f * fromWindscreen)).WithAlpha(1);
        vertex.glow = kOwnLight;
    };
    MeshBuilder mesh;
    mesh.Reworked(bake, [&] { model(mesh); });
    return mesh.Build();
}

// The corner radius grows with the margin, so that outlines of different margins stay evenly
// spaced. The back mirror with a margin of 0.011 gives 0.222 by 0.082 with corners of 0.029.
Outline GlassOutline(const MirrorPlace& place, float margin) {
    return RoundedRect({}, place.size + 2 * margin, place.size.y * 0.3f + margin);
}

void AddMirrorHousing(MeshBuilder& mesh, const MirrorPlace& place, const Surface& shell, vec3 mount) {
    mesh.Use(kPlastic).Cylinder(glm::mix(place.glass.position, mount, 0.2f) + vec3(0, 0, 0.04f), mount, 0.009f, 0.016f,
                                6, false);
    mesh.At(place.glass, [&] {
        const Path lip = AtDepth(GlassOutline(place, 0.005f), -0.006f);
        mesh.Loft({AtDepth(GlassOutline(place, -0.001f), 0), lip}, {.closed = true});
        mesh.Use(shell).Loft(
            {lip, AtDepth(GlassOutline(place, 0.011f), 0.004f), AtDepth(GlassOutline(place, 0.004f), 0.04f)},
            {.closed = true, .creaseDegrees = 80});
    });
}

/// Light on the glass, without which a mirror that is switched off would be a dark slab.
engine::MaterialRef SheenMaterial() {
    return engine::LoadOrMake<engine::Material>("MirrorSheen", [] {
        constexpr int kPixels = 64;
        Painter sheen(engine::ivec2{kPixels});
        sheen.Shade(sheen.bounds(), [](vec2 pixel) {
            const vec2 at = pixel / float(kPixels);
            const auto streak = [across = at.x + 0.25f * at.y](float middle, float width) {
                return glm::smoothstep(width, 0.6f * width, std::abs(across - middle));
            };
            // Opacity climbs from 0.08 at one edge to 0.38 at the other, and a streak adds up to
            // 0.14. The streaks do not overlap, so the sum stays within 0.52.
            const float sky = 0.08f + 0.3f * at.y * at.y;
            return Rgb(0x9cc8ff, sky + 0.14f * (streak(0.8f, 0.1f) + streak(0.62f, 0.035f)));
        });
        return NewUnlitMaterial(sheen.ToTexture(), engine::Blend::Alpha);
    });
}

void AddMirror(Object& cabin, Object& cameras, const MirrorPlace& place, const Mirror& mirror) {
    constexpr float kSight = 110;
    MeshBuilder glass;
    const Outline outline = GlassOutline(place, 0);
    const auto flip = [&](engine::Vertex& vertex) {
        // The left edge takes u = 1 and the right u = 0, which reverses the camera's picture as a
        // real mirror would. This needs positions about the glass's own middle, so the pane is
        // placed only afterwards.
        vertex.uv = 0.5f + vec2(vertex.position) / place.size * vec2(-1, 1);
    };
    glass.Reworked(flip, [&] { glass.Polygon(AtDepth({outline.rbegin(), outline.rend()}, 0)); });
    const auto pane = [&](float depth) {
        MeshBuilder placed;
        placed.At(place.glass, [&] { placed.At({{0, 0, depth}}, [&] { placed.Append(glass); }); });
        return placed.Build();
    };
    AddModel(cabin, "Mirror", pane(0), mirror.material);
    AddModel(cabin, "Sheen", pane(-0.003f), SheenMaterial());

    Object& eye = cameras.CreateChild("MirrorCamera");
    eye.setLocalPosition(place.camera);
    eye.setLocalAngles({1, 180 + place.yawDegrees, 0});
    auto& camera = eye.Add<engine::Camera>();
    camera.target = mirror.texture;
    camera.fieldOfView = place.fieldOfView;
    camera.nearDistance = 0.5f;
    camera.farDistance = kSight;
}

void BuildSteeringWheel(Object& cabin, const CarDesign& design, game::CarBodyManager& parts) {
    // The wheel turns about its y, so the column points that axis at the driver.
    Object& column = cabin.CreateChild("Column");
    column.setLocalPosition(kSteeringWheelCentre);
    // 12 - 90 gives -78 degrees here, and Upright adds 90 back below the turning part, so the
    // wheel ends up tilted by 12 and still turns about the column.
    column.setLocalAngles({kSteeringWheelTiltDegrees - 90, 0, 0});
    parts.fangxiangpang = column.CreateChild("fangxiangpang");
    Object& upright = parts.fangxiangpang->CreateChild("Upright");
    upright.setLocalAngles({90, 0, 0});

    AddModel(upright, "Wheel", Indoors([&](MeshBuilder& mesh) { AddSteeringWheel(mesh, design.cockpit); }));
    const auto badge = [&](bool branded) {
        return Indoors([&](MeshBuilder& mesh) {
            mesh.At({{0, 0.006f, -0.026f}}, [&] { AddBadge(mesh, design, 0.042f, branded); });
        });
    };
    parts.haveBiao = AddModel(upright, "Badge", badge(true));
    parts.nonBiao = AddModel(upright, "PlainBadge", badge(false));
}

}  // namespace

Mirror LeftMirror() {
    // 162 by 98 keeps the proportions of the 0.165 by 0.1 glass, so the picture is not stretched
    // across the pane; the back mirror's 280 by 84 does the same for 0.2 by 0.06.
    return SharedMirror("Left", {162, 98});
}

Mirror BackMirror() {
    return SharedMirror("Back", {280, 84});
}

void BuildCockpit(Object& root, const CarDesign& design) {
    auto& parts = root.Add<game::CarBodyManager>();
    Object& cabin = root.CreateChild("Cabin");
    cabin.setLocalAngles({90, 0, 0});
    // The offset from root to eye is known in the car's axes, while a child's position is read in
    // the root's turned axes. The cabin's rotation is the inverse of that turn and converts it, so
    // the angles must be set first.
    cabin.setLocalPosition(cabin.localRotation() * (kCockpitEye - kRootInCar));

    AddModel(cabin, "Furniture", Indoors([&](MeshBuilder& mesh) {
                 AddFurniture(mesh, design.cockpit);
                 AddMirrorHousing(mesh, kBackMirror, kPlastic, {0.25f, 0.28f, 0.66f});
                 AddMirrorHousing(mesh, kLeftMirror, {design.paint.color}, {-0.51f, -0.31f, 1.08f});
             }));
    MeshBuilder bonnet;
    AddBonnet(bonnet, design.cockpit, design.paint);
    AddModel(cabin, "Bonnet", bonnet.Build(), NewLitMaterial()).Add<game::CarBodyCubeMove>();
    BuildInstruments(cabin, design, parts);
    BuildSteeringWheel(cabin, design, parts);

    parts.mirrorCameraManager = cabin.CreateChild("mirrorCameraManager");
    AddMirror(cabin, *parts.mirrorCameraManager, kBackMirror, BackMirror());
    AddMirror(cabin, *parts.mirrorCameraManager, kLeftMirror, LeftMirror());
}

}  // namespace content
