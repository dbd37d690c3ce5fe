#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// A mesh as it stands in a picture.
struct Piece {
    MeshRef mesh;
    MaterialRef material;
    mat4 placement{1};
};

/// The light, sky and fog of a scene. Colours multiply, and may pass 1.
struct Atmosphere {
    vec3 toSun{-0.4f, 0.8f, -0.45f};
    Color sunLight{0.6f, 0.58f, 0.54f};
    /// The light on faces turned straight up and straight down.
    Color skyLight{0.56f, 0.6f, 0.68f};
    Color groundLight{0.34f, 0.32f, 0.3f};

    /// The sky from the top down, which is also what gloss reflects. The fog has the horizon's colour.
    Color zenith = Rgb(0x2a6fd6);
    Color midSky = Rgb(0x74b4f2);
    Color horizon = Rgb(0xd9ecf8);
    /// What gloss reflects below the horizon.
    Color ground = Rgb(0x3a3d44);
    /// The glow in the sky and the fog around the sun or moon, whose disc belongs in the backdrop.
    vec3 toHalo{0, 0.2f, 1};
    Color halo = kBlack;

    /// The fog thickens to `fogDensity` at `fogEnd`, and over the last stretch things dissolve into the sky.
    float fogStart = 60;
    float fogEnd = 400;
    float fogDensity = 0.8f;

    /// What lies too far off to move: sun, stars, clouds and skylines, placed about the origin at any distance and
    /// painted over the sky in this order. Their shader is "backdrop".
    std::vector<Piece> backdrop;

    /// The light of a pair of headlamps shining along +z. Black costs nothing.
    Color headlight = kBlack;
    vec3 headlightPosition;
};

/// Gives the cameras their Atmosphere. A scene without one is lit like a fine day.
class Environment : public Component {
public:
    explicit Environment(Atmosphere atmosphere = {}) : atmosphere(std::move(atmosphere)) {}

    Atmosphere atmosphere;
    /// What carries the headlamps, in place of the atmosphere's fixed position.
    Handle<Object> headlightCarrier;
};

}  // namespace engine
