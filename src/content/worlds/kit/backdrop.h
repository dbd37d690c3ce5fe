#pragma once

#include "content/modelling/mesh_builder.h"
#include "engine/render/environment.h"

namespace content {

/// Paints on the sky, each thing over those before it. A place is its bearing to the right of the road ahead and its
/// height over the horizon, in degrees. Everything but the bands belongs within kAheadDegrees of the road.
class Backdrop {
public:
    static constexpr float kAheadDegrees = 70;

    /// A strip all the way round, from the height `foot` to what `top` gives for each bearing.
    void Band(float foot, const std::function<float(float bearing)>& top, Color footColor, Color topColor, float step);
    /// A band of sharp peaks whose faces are lit from one side.
    void Mountains(const std::function<float(float bearing)>& top, Color foot, Color lit, Color shaded, float step);
    /// What lies below the horizon, beyond the last section.
    void Ground(Color atHorizon, Color below);

    void Disc(vec2 centre, vec2 radii, Color middle, Color rim, int sides = 24);
    void Block(const Rect& area, Color bottom, Color top);
    /// A table mountain on the horizon, with scree at its foot. `size` is that of the rock itself.
    void Butte(float bearing, vec2 size, Color foot, Color top);
    /// Heaps of vapour on a level base.
    void Cloud(vec2 base, vec2 size, Color top, Color underside, int seed);

    std::vector<engine::Piece> Build() const;

private:
    struct Corner {
        vec2 place;
        Color color;
    };

    void Fan(const std::vector<Corner>& corners);

    // Apart, so that a camera draws only the half it faces.
    MeshBuilder ahead_, behind_;
};

/// Noise from 0 to 1 that closes up after a full turn, with `bumps` bumps on the way.
float AroundNoise(float bearing, int bumps, std::uint32_t seed);
/// The same with sharp crests: the outline of a mountain range.
float Peaks(float bearing, int bumps, std::uint32_t seed);

}  // namespace content
