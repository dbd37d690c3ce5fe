/*
 * Defines the race scenes and assembles one when it is loaded. Old menu art is released first,
 * then come the play context, the collision layers, the driving model, the car, the road, the
 * traffic and the interface. The driving model is passed along, since the road and the HUD refer
 * to it, and the world goes on to the interface, which needs its road material and textures.
 * Templates are defined beforehand, because the pools look them up by name.
 */
#include "content/race/race_scene.h"

#include "content/cars/cockpit.h"
#include "content/hud/hud.h"
#include "content/race/player_car.h"
#include "content/race/traffic_pool.h"
#include "content/scenes/play_context.h"
#include "content/ui/ui_root.h"
#include "content/worlds/world.h"
#include "engine/core/pool.h"
#include "engine/core/unused_assets.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/loading_manager.h"
#include "game/online/pun_turn_manager.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/layers.h"
#include "game/racing/race_mode.h"
#include "game/racing/road/car_move_distance.h"
#include "game/racing/road/ground_manager.h"
#include "game/racing/road/zhongdian.h"

namespace content {
namespace {

using namespace game;

const std::string kGateTemplate = std::string("Gates/") + Zhongdian::kTemplateName;
// The spare count given to the gate pool.
constexpr int kSpareGates = 2;

/// The menu's large pictures take more memory than a whole world.
void ReleaseMenuArt() {
    for (const char* prefix : {"art/map/", "art/cards/", "art/splash/"}) {
        // Sprites go before textures, as a sprite refers to its texture.
        ReleaseUnused<Sprite>(prefix);
        ReleaseUnused<Texture>(prefix);
    }
}

void RestrictLayers() {
    // Each call names the layers that the first one may meet. Traffic lists itself as well as the
    // player, so that cars also collide with one another.
    physics().RestrictLayer(kPlayerLayer, {kTrafficLayer});
    physics().RestrictLayer(kOvertakeTriggerLayer, {kPlayerLayer});
    physics().RestrictLayer(kHeadwayTriggerLayer, {kTrafficLayer});
    physics().RestrictLayer(kTrafficLayer, {kTrafficLayer, kPlayerLayer, kHeadwayTriggerLayer});
}

CarManager& AddDrivingModel() {
    CarManager& driving = Object::Create("CarManager").Add<CarManager>();
    driving.speed = CarManager::kLowestSpeed;  // A rolling start.
    driving.leftMirrorMat = LeftMirror().material;
    driving.leftMirrorTexture = LeftMirror().texture;
    driving.backMirrorMat = BackMirror().material;
    driving.backMirrorTexture = BackMirror().texture;
    return driving;
}

// Links the built world to the driving model in both directions: the road manager gets the driving
// model, which in turn gets the world's start line. The world is returned because the interface
// still needs its textures.
World AddRoad(int sceneNumber, CarManager& driving, Object& car) {
    Object& root = Object::Create("Road");
    GroundManager& road = root.Add<GroundManager>();
    World world = BuildWorld(sceneNumber, root, car);
    road.carManger = driving;
    road.saidaoAll = world.sections;
    // One entry per group, in the world's order, holding the number of sections in it.
    for (const int size : world.groupSizes) road.grounds.push_back({.quyuCount = size});
    driving.groundManager = world.startLine;

    Object::Create("Distance").Add<CarMoveDistance>();
    Object::Create("Gates").Add<Pool>(Zhongdian::kPoolName).AddTemplate(kGateTemplate, kSpareGates);
    return world;
}

/// Much of the HUD is hidden until the countdown ends. Made with the scene, its pictures cost that first frame nothing.
void PreloadPictures(const Object& hud) {
    // Reach::All takes in the hidden parts as well, which are the ones this is for. Images without
    // a sprite have nothing to load and are skipped.
    for (const auto& image : hud.GetBelow<Image>(Reach::All)) {
        if (image->sprite()) Preload(image->sprite()->texture);
    }
}

void AddInterface(CarManager& driving, const World& world) {
    Object& canvas = Object::Create("MatchUI");
    canvas.Add<Canvas>().order = kHudCanvas;
    canvas.Add<CanvasScaler>();
    canvas.Add<Raycaster>();

    MatchUIManger& race = canvas.Add<MatchUIManger>();
    // The match gets the material and both road textures, so it can dress the same road for
    // one-way or two-way traffic.
    race.groundMat = world.roadMaterial;
    race.groundTexture01 = world.twoWayRoad;
    race.groundTexture02 = world.oneWayRoad;
    BuildHud(race, driving);
    // Has to follow BuildHud, which makes the images it looks for.
    PreloadPictures(canvas);
}

// Components are called in the order they are added: the driving model, what moves by its speed, then the controller.
void BuildRaceScene(int sceneNumber) {
    // Done before anything is built, so that the menu's art and the new world need not be in
    // memory together.
    ReleaseMenuArt();
    AddPlayContext();
    RestrictLayers();

    CarManager& driving = AddDrivingModel();
    Object& car = AddPlayerCar();
    const World world = AddRoad(sceneNumber, driving, car);
    AddTraffic();
    AddInterface(driving, world);
    Object::Create("RoomEvents").Add<PunTurnManager>();
}

}  // namespace

void DefineRaceScenes() {
    DefineTemplate(kGateTemplate, BuildGate);
    DefineTrafficTemplates();
    for (int number = 1; number <= kSceneCount; ++number) {
        // The number is captured by value, because the builder runs long after the loop has ended.
        DefineScene(LoadingManager::RaceSceneName(number), [number] { BuildRaceScene(number); });
    }
}

}  // namespace content
