#include "content/race/player_car.h"

#include "content/cars/cockpit.h"
#include "content/effects/camera_effects.h"
#include "engine/core/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "game/racing/driving/car_effects.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/camera_rigs.h"
#include "game/racing/layers.h"
#include "game/racing/sound/car_engine_sound.h"

namespace content {
namespace {

using namespace game;

/// One box for all cars, so that none is harder to thread. It is a little shorter than they look, which forgives the
/// corners, and too wide to pass between two lanes of traffic.
constexpr vec3 kBoxSize{1.8f, 1.2f, 3.9f};
/// Just beyond the fog, and short of the spawners.
constexpr float kSightDistance = 262;

struct View {
    const char* name;
    vec3 rig;     ///< What the driving model turns or moves.
    vec3 camera;  ///< Within the rig.
    float pitchDegrees;
    float fieldOfView;
    float nearDistance;
};

// The outside views stand so near that traffic has left the picture when it leaves the road, 10 units behind the car.
constexpr View kCockpitView{"firstScreen", kCockpitEye, {}, kCockpitPitchDegrees, kCockpitFieldOfView, 0.1f};
constexpr View kChaseView{CameraRigs::kChaseName, {}, {0, 3.05f, -11.4f}, 7.6f, 21, 1};
constexpr View kTopView{CameraRigs::kTopName, {}, {0, 8.3f, -11.5f}, 19, 52, 1};

Camera& AddRig(Object& car, const View& view) {
    Object& rig = car.CreateChild(view.name);
    rig.setLocalPosition(view.rig);
    Object& eye = rig.CreateChild("Camera");
    eye.setLocalPosition(view.camera);
    eye.setLocalAngles({view.pitchDegrees, 0, 0});

    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = view.fieldOfView;
    camera.nearDistance = view.nearDistance;
    camera.farDistance = kSightDistance;
    AddRaceEffects(eye);
    return camera;
}

void AddEngineSound(Object& car) {
    const auto loop = [](const std::string& name) { return Load<Clip>("Sound/CarEngine/shared/" + name); };
    CarEngineSound& engine = car.Add<CarEngineSound>();
    engine.lowAccelClip = loop("lowAccel");
    engine.lowDecelClip = loop("lowDecel");
    engine.highDecelClip = loop("highDecel");
    engine.paioyiClip = loop("piaoyi");
    engine.grindClip = loop("grind");
}

void AddSparks() {
    Object& sparks = Object::Create("Sparks");
    sparks.Add<CarEffects>();
    sparks.Add<ParticleEmitter>(ParticleEmitter::Style{
        .lifeSeconds = 0.5f,
        .positionSpread = {0.2f, 0.15f, 0.2f},
        .velocity = {0, 3.5f, 0.5f},
        .velocitySpread = {5, 2.5f, 2},
        .acceleration = {0, -12, -6},
        .startSize = 0.05f,
        .endSize = 0.025f,
        .streakSeconds = 0.04f,
        .startColor = Rgb(0xffd060),
        .endColor = Rgb(0xff5a14, 0.6f),
    });
}

}  // namespace

Object& AddPlayerCar() {
    Object& car = Object::Create("MyCar");
    car.setLayer(kPlayerLayer);
    car.Add<RigidBody>().pushable = {true, false, false};
    BoxCollider& box = car.Add<BoxCollider>();
    box.size = kBoxSize;
    box.centre = {0, kBoxSize.y / 2, 0};

    MyCar& myCar = car.Add<MyCar>();
    AddRig(car, kCockpitView);
    myCar.thirdCamera = AddRig(car, kChaseView);
    AddRig(car, kTopView);

    AddEngineSound(car);
    AddSparks();
    return car;
}

}  // namespace content
