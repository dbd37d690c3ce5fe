#pragma once

#include <array>

#include "content/worlds/kit/scenery.h"

// Ground and rock, all in flat facets.
namespace content {

/// The height of the land beside the road; it should be 0 at the verge's edge.
using Relief = std::function<float(float x, float along)>;
using FacetColor = std::function<Color(vec3 centre, vec3 normal)>;

/// The same colour, darker below 1 and lighter above.
constexpr Color Shade(Color color, float k) {
    return {color.r * k, color.g * k, color.b * k, color.a};
}

/// A value from 0 to 1 that depends on the place alone, and not smoothly.
float Speckle(vec3 place, std::uint32_t seed = 0);

/// The corners of the land on one side of the road (-1 or 1): rows along z, each running out from the verge.
std::vector<Path> LandGrid(const Section& section, float side, const Relief& relief);

/// Lays the land on both sides, leaving out what lies wholly below `floor`.
void AddLand(Section& section, const Relief& relief, const FacetColor& colorOf, float floor = -1000);

/// Adds what `shapes` draws with its corners knocked about by up to `roughness`, and each facet in its own colour.
void AddRough(MeshBuilder& mesh, float roughness, int seed, const FacetColor& colorOf,
              const std::function<void(MeshBuilder&)>& shapes);

/// A rough ball, lighter on top: a boulder, a bush or a tree's crown.
void AddLump(MeshBuilder& mesh, vec3 centre, vec3 radii, Color color, int seed, int sides = 6);

/// The colours of a rock face from its scree up to its top.
using Strata = std::array<Color, 8>;

/// A rock face that runs along the road on one side (-1 or 1). `shape` gives its distance from the middle of the road
/// and its height.
void AddCliff(Section& section, float side, const Strata& strata, const std::function<vec2(float along)>& shape);

/// A flat-topped mountain; with a small radius, a pillar.
Scenery Mesa(float topRadius, float height, const Strata& strata, int seed);
/// A bow of rock over the road.
Scenery RockArch(const Strata& strata, int seed);
/// About one unit in radius.
Scenery Boulder(Color color, int seed);

}  // namespace content
