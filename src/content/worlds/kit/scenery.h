#pragma once

#include "content/modelling/mesh_builder.h"
#include "engine/core/random.h"
#include "game/racing/units.h"

namespace content {

/// The asphalt and the level verges beside it reach this far from the middle; the land begins there.
inline constexpr float kVergeEdgeX = 12;
inline constexpr float kAsphaltEdgeX = 8.3f;
/// Nothing hangs lower over the road, so that every camera passes beneath.
inline constexpr float kHeadroom = 9;
inline constexpr float kHalfSection = game::kSectionLength / 2.0f;
inline constexpr int kSectionsPerGroup = 12;
inline constexpr float kGroupLength = kSectionsPerGroup * game::kSectionLength;

/// Light that a lamp throws on the road. It must not reach past its section's ends.
struct LightPool {
    vec3 centre;
    float radius;
    Color light;
};

/// A prop, or a whole section's worth of them, sorted by how it is drawn. Each part becomes one draw call.
struct Scenery {
    MeshBuilder solid;
    /// Two versions of the same things, for close by and for far off.
    MeshBuilder near, far;
    /// Shows the texture of SignAtlas().
    MeshBuilder signs;
    /// Shows the landscape's own repeating texture.
    MeshBuilder tiled;
    /// Spots of light, added to the picture.
    MeshBuilder halos;
    std::vector<LightPool> pools;

    void Place(const Scenery& prop, const Placement& placement);
};

/// One length of road being furnished. It reaches kHalfSection either way from its origin.
struct Section : Scenery {
    Section(int group, int index) : index(index), random(group * 100 + index) {}

    /// Its place in its group, whose sections always come in order.
    int index;
    engine::Random random;

    /// How far from the beginning of the group a place in this section is.
    float Along(float z) const { return index * game::kSectionLength + kHalfSection + z; }
    bool atGroupEnd() const { return index == 0 || index == kSectionsPerGroup - 1; }

    float AnyZ() { return random.Float(-kHalfSection, kHalfSection); }
    int AnySeed() { return random.Int(0, 1 << 20); }
    /// Stands a prop at `foot`, turned any way and a little larger or smaller than `size`.
    void Plant(const Scenery& prop, vec3 foot, float size = 1);
};

/// The z of `count` places that keep an even step from one section to the next.
std::vector<float> EvenlyAlong(int count);

/// Rises from 0 at both ends of a group to 1 within `ramp`. Whatever is scaled by it lets any group follow any other.
float Envelope(float along, float ramp = 60);

/// Smooth noise from 0 to 1 that is the same at both ends of a group. `wavelength` must divide kGroupLength.
float Swell(float x, float along, float wavelength, std::uint32_t seed = 0);

template <class T, std::size_t count>
const T& Pick(const T (&choices)[count], engine::Random& random) {
    return choices[random.Int(0, count)];
}

}  // namespace content
