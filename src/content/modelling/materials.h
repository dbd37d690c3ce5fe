#pragma once

#include "content/modelling/mesh_builder.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace content {

/// A material of one's own, lit by sun and sky. The texture multiplies the vertex colours.
engine::MaterialRef NewLitMaterial(engine::TextureRef texture = nullptr, engine::Blend blend = engine::Blend::Opaque);
/// A material of one's own that shows vertex colour times texture, whatever the light.
engine::MaterialRef NewUnlitMaterial(engine::TextureRef texture = nullptr, engine::Blend blend = engine::Blend::Opaque);

// The materials below are shared by everything: never change them.

/// For anything whose vertices say all there is to say.
engine::MaterialRef SolidMaterial();
/// Lays an unlit round spot, fading to its rim, over what is behind: in black, a soft shadow.
engine::MaterialRef SoftSpotMaterial();
/// Adds such a spot of light: halos, and pools under lamps.
engine::MaterialRef HaloMaterial();

/// A new child of `parent` that draws the mesh, by default in the solid material.
engine::Object& AddModel(engine::Object& parent, std::string name, engine::MeshRef mesh,
                         engine::MaterialRef material = nullptr);

/// The mesh kept under `path`, which `model` builds on first use.
engine::MeshRef SharedMesh(const std::string& path, const std::function<void(MeshBuilder&)>& model);

}  // namespace content
