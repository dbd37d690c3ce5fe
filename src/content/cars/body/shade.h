#pragma once

#include "content/modelling/mesh_builder.h"
#include "engine/render/material.h"

// What a vehicle does to the light around it, as meshes whose vertices fade to nothing.
namespace content {

engine::MaterialRef ShadeMaterial();

/// The soft shadow under something that covers that much of the ground, along x and z.
void AddGroundShadow(MeshBuilder& mesh, vec2 size, float centreZ, int stepsPerCorner);

/// A glow about a lamp, facing -z.
void AddGlow(MeshBuilder& mesh, vec3 lamp, vec2 radii, Color color, int sides);

}  // namespace content
