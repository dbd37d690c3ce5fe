#pragma once

#include "engine/render/environment.h"

namespace engine {

/// A place to look from, along its +z.
struct Viewpoint {
    vec3 position;
    quat rotation;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearDistance = 0.1f;
    float farDistance = 400;
};

/// A scene that exists only to be photographed: see Texture::Photograph.
struct Still {
    std::vector<Piece> pieces;
    Atmosphere atmosphere;
    Viewpoint viewpoint;
    /// Without the sky the background is transparent.
    bool drawsSky = false;
};

/// What the MeshRenderers on and below `root` draw from close by, where they now stand. `root` itself may be hidden.
std::vector<Piece> PiecesOf(const Object& root);

}  // namespace engine
