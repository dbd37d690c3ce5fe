#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"

// The three places to race in: 1 is the coast at noon, 2 the desert at sunset and 3 the city at night.
namespace content {

/// What a race scene needs to know of the world built for it.
struct World {
    /// The parent of the road sections, which stand one behind the other in the order of their groups. Each reaches
    /// half a section's length either way from its origin, so a camera may be up to that far behind the car.
    engine::Handle<engine::Object> sections;
    std::vector<int> groupSizes;

    /// Its main texture is one of the two below.
    engine::MaterialRef roadMaterial;
    engine::TextureRef oneWayRoad;
    engine::TextureRef twoWayRoad;

    engine::Handle<engine::Object> startLine;
};

/// Builds the sky, the light and, below `roadRoot`, all that moves with the road. At night `car` gets headlight beams.
World BuildWorld(int sceneNumber, engine::Object& roadRoot, engine::Object& car);

/// The template of the checkpoint and finish gates, with its Zhongdian.
void BuildGate(engine::Object& root);

/// Defines "SpriteAtlas/Scenes", whose pictures "1" to "3" show the worlds.
void DefineWorlds();

}  // namespace content
