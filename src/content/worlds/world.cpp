/*
 * Assembles a race scene from a landscape, and the menu pictures from the same parts. Builder
 * furnishes a section and turns it into layers, each a near mesh, a far mesh and a material.
 * BuildWorld hangs these on objects through AddLayers, while Postcard puts the near meshes
 * straight into a still without creating objects. DefineWorlds only registers how the pictures are
 * made.
 */
#include "content/worlds/world.h"

#include <stdexcept>

#include <fmt/core.h>

#include "content/modelling/materials.h"
#include "content/worlds/gates.h"
#include "content/worlds/kit/signs.h"
#include "content/worlds/road.h"
#include "engine/render/sprite.h"
#include "engine/render/still.h"
#include "game/racing/race_mode.h"

namespace content {

using engine::MaterialRef;
using engine::MeshRef;
using engine::Object;

namespace {

/// From the camera to the middle of a section.
constexpr float kFarDistance = 105;
constexpr float kStartLineZ = 34;
constexpr engine::ivec2 kPostcardSize{600, 400};

// Scene numbers start at 1. DefineWorlds counts up to game::kSceneCount, so a new scene needs a
// case here as well.
Landscape LandscapeOf(int sceneNumber) {
    switch (sceneNumber) {
        case 1: return Coast();
        case 2: return Desert();
        case 3: return City();
    }
    throw std::out_of_range(fmt::format("there is no race scene {}", sceneNumber));
}

/// A mesh of a section, with what stands in for it from kFarDistance on.
struct Layer {
    MeshRef near, far;
    MaterialRef material;
};

/// Turns a landscape's scenery into meshes with their materials.
class Builder {
public:
    // The body runs after all members are initialised, so tiled_ exists by now although it is
    // declared last.
    explicit Builder(int sceneNumber) : landscape(LandscapeOf(sceneNumber)) {
        road->SetTexture(engine::Material::kMainTexture, twoWayRoad);
        // Much of these is hidden by other things, and what is hidden when it is drawn is not shaded.
        road->queue = tiled_->queue = 1;
    }

    // Must stay the first member: twoWayRoad and tiled_ are initialised from it, and members are
    // initialised in the order of their declaration.
    const Landscape landscape;
    const engine::TextureRef twoWayRoad = RoadTexture(landscape.road, Traffic::TwoWay);
    const MaterialRef road = std::make_shared<engine::Material>("road");

    std::vector<Layer> Layers(const Scenery& scenery) const {
        std::vector<Layer> layers;
        // An empty mesh gives no layer and so no renderer. The others use one mesh at both
        // distances.
        const auto add = [&](const MeshBuilder& mesh, const MaterialRef& material) {
            if (mesh.triangleCount() == 0) return;
            const MeshRef built = mesh.Build();
            layers.push_back({built, built, material});
        };
        if (scenery.near.triangleCount() > 0)
            layers.push_back({scenery.near.Build(), scenery.far.Build(), SolidMaterial()});
        add(scenery.solid, SolidMaterial());
        add(scenery.signs, signs_);
        add(scenery.tiled, tiled_);
        add(scenery.halos, HaloMaterial());
        return layers;
    }

    std::vector<Layer> SectionLayers(int group, int index) const {
        Section section(group, index);
        // Furnishing comes before the road, because RoadMesh reads the section's casters and light
        // pools.
        landscape.groups[group](section);
        std::vector<Layer> layers = Layers(section);
        layers.push_back({RoadMesh(section, landscape, Range::Near), RoadMesh(section, landscape, Range::Far), road});
        return layers;
    }

private:
    const MaterialRef signs_ = NewLitMaterial(SignAtlas());
    const MaterialRef tiled_ = NewLitMaterial(landscape.tiledTexture);
};

// `z` is relative to the parent, so the object moves along with it.
Object& AddLayers(Object& parent, std::string name, float z, const std::vector<Layer>& layers) {
    Object& object = parent.CreateChild(std::move(name));
    object.setLocalPosition({0, 0, z});
    for (const Layer& layer : layers) {
        object.Add<engine::MeshRenderer>(layer.near, layer.material).AddFarMesh(kFarDistance, layer.far);
    }
    return object;
}

engine::Still Postcard(int sceneNumber) {
    constexpr int kSectionsInView = 6;
    const Builder builder(sceneNumber);
    const Landscape::Postcard& spot = builder.landscape.postcard;
    // Section origins are in their middles, so the camera at -kHalfSection stands at the near end
    // of the first section and has all six ahead of it.
    engine::Still still{
        .atmosphere = builder.landscape.atmosphere,
        .viewpoint = {.position = {1.8f, 3.2f, -kHalfSection},
                      .rotation = engine::FromEuler({-6, spot.bearing, 0}),
                      .fieldOfView = 44},
        .drawsSky = true,
    };
    // There is no car in the picture to carry the headlights.
    still.atmosphere.headlight = engine::kBlack;
    for (int i = 0; i < kSectionsInView; ++i) {
        for (const Layer& layer : builder.SectionLayers(spot.group, spot.section + i)) {
            still.pieces.push_back({layer.near, layer.material, engine::Compose({0, 0, i * game::kSectionLength})});
        }
    }
    return still;
}

}  // namespace

// The start line becomes a child of roadRoot beside the sections, not among them, which keeps the
// sections' child count equal to the number of sections built so far.
World BuildWorld(int sceneNumber, Object& roadRoot, Object& car) {
    const Builder builder(sceneNumber);
    Object::Create("Environment").Add<engine::Environment>(builder.landscape.atmosphere).headlightCarrier = car;

    World world{
        .sections = roadRoot.CreateChild("saidaoAll"),
        .roadMaterial = builder.road,
        .oneWayRoad = RoadTexture(builder.landscape.road, Traffic::OneWay),
        .twoWayRoad = builder.twoWayRoad,
        .startLine = AddLayers(roadRoot, "StartLine", kStartLineZ, builder.Layers(StartLine())),
    };
    for (int group = 0; group < static_cast<int>(builder.landscape.groups.size()); ++group) {
        world.groupSizes.push_back(kSectionsPerGroup);
        for (int index = 0; index < kSectionsPerGroup; ++index) {
            // Read before the new child is added, so it counts from 0 and runs on across groups:
            // the second group's first section gets kSectionsPerGroup. Both the name and the place
            // along the road follow from it.
            const int number = world.sections->childCount();
            AddLayers(*world.sections, fmt::format("Section{}", number),
                      static_cast<float>(number * game::kSectionLength), builder.SectionLayers(group, index));
        }
    }
    return world;
}

void DefineWorlds() {
    engine::Define<engine::SpriteAtlas>("SpriteAtlas/Scenes", [] {
        auto atlas = std::make_shared<engine::SpriteAtlas>();
        for (int number = 1; number <= game::kSceneCount; ++number) {
            // The key is the scene number as text. `number` is captured by value, so each picture
            // keeps its own scene even if it is taken after the loop has moved on.
            atlas->sprites[std::to_string(number)] =
                engine::WholeSprite(engine::Texture::Photograph(kPostcardSize, [number] { return Postcard(number); }));
        }
        return atlas;
    });
}

}  // namespace content
