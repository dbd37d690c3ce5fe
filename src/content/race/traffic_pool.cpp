/*
 * Turns each traffic model into two templates, one for the local pool and one for network play,
 * and sets up the spawners and the pool of a race. Both kinds of car share one builder, which
 * gives them a solid body, a trigger ahead for the headway and a wide one for overtaking.
 * DefineTrafficTemplates has to run before AddTraffic, whose pool refers to the templates by path.
 */
#include "content/race/traffic_pool.h"

#include "content/cars/traffic.h"
#include "engine/core/pool.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/online/legacy/ai_car_photon.h"
#include "game/racing/layers.h"
#include "game/racing/rules/score_collider.h"
#include "game/racing/traffic/ai_car.h"
#include "game/racing/traffic/ai_car_body_collider.h"
#include "game/racing/traffic/born.h"
#include "game/racing/traffic/cheju.h"
#include "game/racing/units.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

/// By lane. While the player is as slow as the traffic, cars stay where they appear: staggered, they form no wall.
constexpr std::array<float, kLaneX.size()> kSpawnerZ{300, 340, 272, 320};
constexpr int kSparesPerModel = 2;

/// With the player's box, wider than two lanes are apart: no line along the road is free of traffic.
constexpr float kLeastWidth = 2;
/// Reaches a car in either neighbouring lane, and none beyond.
constexpr vec3 kOvertakeTriggerSize{8.4f, 2, 0.5f};
// The length of the trigger ahead of a car, counted from its front.
constexpr float kHeadway = 6;

std::string PathOf(const TrafficModel& model) {
    return "AICars/" + model.name;
}

// Raised by half its height, the box stands on the road. Only a box on the traffic layer is solid;
// on other layers it is a trigger.
BoxCollider& AddBox(Object& car, const char* name, int layer, vec3 size, float z) {
    Object& part = car.CreateChild(name);
    part.setLayer(layer);
    part.setLocalPosition({0, size.y / 2, z});
    BoxCollider& box = part.Add<BoxCollider>();
    box.size = size;
    box.isTrigger = layer != kTrafficLayer;
    return box;
}

void BuildTrafficCar(AICar& car, const TrafficModel& model) {
    Object& root = car.object();
    root.Add<RigidBody>().pushable = {false, false, true};
    car.shuangshan = model.build(root);

    // A model 1.7 wide gets a box of 2, while one of 2.5 keeps its width.
    const vec3 size{std::max(model.size.x, kLeastWidth), model.size.y, model.size.z};
    AddBox(root, "Body", kTrafficLayer, size, 0).object().Add<AICarBodyCollider>();
    // Half of both lengths puts the trigger's rear at the body's front. For a car 4 long the
    // centre is at 5, and the trigger runs from 2 to 8.
    AddBox(root, "Headway", kHeadwayTriggerLayer, {1, 1, kHeadway}, (size.z + kHeadway) / 2).object().Add<Cheju>();
    AddBox(root, "Overtake", kOvertakeTriggerLayer, kOvertakeTriggerSize, 0).object().Add<ScoreCollider>().aiCar = car;
}

}  // namespace

void DefineTrafficTemplates() {
    for (const TrafficModel& model : TrafficModels()) {
        // The builders hold a reference to the model, so the list must outlive the templates.
        DefineTemplate(PathOf(model), [&model](Object& root) { BuildTrafficCar(root.Add<AICar>(), model); });
        DefineTemplate(AICarPhoton::TemplateOf(model.name), [&model](Object& root) {
            root.Add<NetworkView>();
            BuildTrafficCar(root.Add<AICarPhoton>(), model);
        });
    }
}

void AddTraffic() {
    Object& spawners = Object::Create("Spawners");
    for (std::size_t lane = 0; lane < kLaneX.size(); ++lane) {
        Object& spawner = spawners.CreateChild("Born");
        spawner.setLocalPosition({kLaneX[lane], 0, kSpawnerZ[lane]});
        // True for the lanes left of the road's middle, where x is negative.
        spawner.Add<Born>().isNixingRoad = kLaneX[lane] < 0;
    }

    Pool& pool = Object::Create("Traffic").Add<Pool>("AICars");
    // Only the local templates are pooled, not the networked ones.
    for (const TrafficModel& model : TrafficModels()) pool.AddTemplate(PathOf(model), kSparesPerModel);
}

}  // namespace content
