#pragma once

#include "content/cars/body/coachwork.h"
#include "engine/render/material.h"

// What a vehicle does to the light around it, as meshes whose vertices fade to nothing.
namespace content {

engine::MaterialRef ShadeMaterial();

/// The soft shadow under something that covers that much of the ground, along x and z.
void AddGroundShadow(MeshBuilder& mesh, vec2 size, float centreZ, int stepsPerCorner);

struct LampGlow {
    vec2 radii{0.38f, 0.26f};
    int sides = 8;
    Color tail = kTailLight.color.WithAlpha(0.45f);
    Color head = kHeadlight.color.WithAlpha(0.55f);
};

/// A glow about the first tail lamp and the first headlamp of each side.
void AddLampGlows(MeshBuilder& mesh, const Coachwork& car, const LampGlow& glow);

}  // namespace content
