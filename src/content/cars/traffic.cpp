/*
 * Turns each pairing of a traffic kind with one of its paints into a named model. Listing them
 * makes no meshes: that is left to the model's build function, which asks for them by the model's
 * name. A near and a distant version of body and shadow hang on one object, and the hazard lights
 * on another that starts hidden.
 */
#include "content/cars/traffic.h"

#include "content/cars/body/shade.h"
#include "content/cars/traffic_kinds.h"
#include "content/modelling/materials.h"
#include "engine/core/time.h"

namespace content {
namespace {

using engine::MeshRef;
using engine::MeshRenderer;
using engine::Object;

constexpr float kDistantFrom = 70;

/// Flashes the meshes on its object.
class Blinker : public engine::Component {
    void OnFrame() override {
        constexpr double kPeriodSeconds = 0.6;
        // Switches the renderer and leaves the object's own shown state to whoever turns the
        // hazards on. The game clock drives it, so cars blink in step: at 1.3 s the remainder is
        // 0.1 and they are lit, at 1.0 s it is 0.4 and they are dark.
        object().Get<MeshRenderer>()->setEnabled(std::fmod(engine::gameTime(), kPeriodSeconds) < kPeriodSeconds / 2);
    }
};

struct TrafficMeshes {
    MeshRef near, distant;
    MeshRef shade, distantShade;
    MeshRef hazards;
};

Coachwork Dressed(const TrafficKind& kind, const NamedPaint& paint, Detail detail) {
    Coachwork car(kind.shape, Paint(paint.hex, 0.45f), detail);
    kind.dress(car);
    return car;
}

MeshRef Body(const Coachwork& car) {
    MeshBuilder mesh = car.Body();
    car.AddWheels(mesh, {.rim = 0.62f}, {car.shape().rearAxle, car.shape().frontAxle});
    return mesh.Build();
}

std::shared_ptr<TrafficMeshes> MakeMeshes(const TrafficKind& kind, const NamedPaint& paint) {
    const Coachwork car = Dressed(kind, paint, Detail::Traffic);
    const vec2 footprint(kind.size.x, kind.size.z);
    MeshBuilder shade, distantShade, hazards;
    AddGroundShadow(shade, footprint, 0, 1);
    AddLampGlows(shade, car, {});
    // From afar a flat dark sheet, 0.2 larger than the footprint, stands in for the ground shadow,
    // and the lamp glows get by with four sides.
    distantShade.Use(engine::kBlack.WithAlpha(0.6f)).Floor({0, 0.04f, 0}, footprint + 0.2f);
    AddLampGlows(distantShade, car, {.radii = {0.6f, 0.45f}, .sides = 4});

    constexpr Color kAmber = Rgb(0xffb01f, 0.85f), kCore = Rgb(0xffe9a8);
    AddLampGlows(hazards, car, {.radii = {0.62f, 0.5f}, .tail = kAmber, .head = kAmber});
    AddLampGlows(hazards, car, {.radii = {0.3f, 0.22f}, .tail = kCore, .head = kCore});
    return std::make_shared<TrafficMeshes>(TrafficMeshes{Body(car), Body(Dressed(kind, paint, Detail::Distant)),
                                                         shade.Build(), distantShade.Build(), hazards.Build()});
}

Object& BuildLook(Object& car, const TrafficMeshes& meshes) {
    Object& look = car.CreateChild("Look");
    look.Add<MeshRenderer>(meshes.near, SolidMaterial()).AddFarMesh(kDistantFrom, meshes.distant);
    look.Add<MeshRenderer>(meshes.shade, ShadeMaterial()).AddFarMesh(kDistantFrom, meshes.distantShade);

    Object& hazards = AddModel(car, "shuangshan", meshes.hazards, ShadeMaterial());
    hazards.Add<Blinker>();
    hazards.setShown(false);
    return hazards;
}

std::vector<TrafficModel> ListModels() {
    std::vector<TrafficModel> models;
    for (const TrafficKind& kind : TrafficKinds()) {
        for (const NamedPaint& paint : kind.paints) {
            const std::string name = kind.name + paint.name;
            // The kind and paint may be held by reference because TrafficKinds() keeps its list in
            // a static. The name is a local of this loop and has to be copied.
            const auto build = [&kind, &paint, name](Object& car) -> Object& {
                return BuildLook(car,
                                 *engine::LoadOrMake<TrafficMeshes>(name, [&] { return MakeMeshes(kind, paint); }));
            };
            models.push_back({name, kind.size, build});
        }
    }
    return models;
}

}  // namespace

const std::vector<TrafficModel>& TrafficModels() {
    static const std::vector<TrafficModel> models = ListModels();
    return models;
}

}  // namespace content
