#pragma once

#include "content/worlds/kit/scenery.h"
#include "engine/render/environment.h"

namespace content {

struct RoadLook {
    Color asphalt;
    /// The verge's colour at a place on the road, which must repeat every kRoadTextureLength along it.
    std::function<Color(vec2 place)> verge;
    /// What is left of the road's colour in the shade. White means that nothing casts a shadow.
    Color shade;
};

inline constexpr float kRoadTextureLength = 12;

/// All that sets one world apart from the others.
struct Landscape {
    engine::Atmosphere atmosphere;
    RoadLook road;
    /// What Scenery::tiled shows.
    engine::TextureRef tiledTexture;
    /// Each furnishes the sections of one group. Races begin in the first.
    std::vector<void (*)(Section&)> groups;

    /// Where the picture for the menus is taken: the first section in view, and how far the camera turns to the right.
    struct Postcard {
        int group;
        int section;
        float bearing;
    } postcard;
};

Landscape Coast();
Landscape Desert();
Landscape City();

}  // namespace content
