#pragma once

#include "content/modelling/mesh_builder.h"
#include "engine/render/texture.h"

namespace content {

/// The pictures of the sign atlas, each twice as wide as it is tall.
enum class Sign {
    Surf,
    Cola,
    Tyres,
    Diner,
    Motel,
    Fuel,
    Route,
    ShopWindow,
    NeonBar,
    NeonNoodles,
    NeonHotel,
    NeonArcade,
    NeonClub,
    NeonOpen,
    Radio,
    Start,
};

engine::TextureRef SignAtlas();

/// An upright sign that faces -z. `glow` is how far it shines by itself, from 0 to 1.
void AddSign(MeshBuilder& signs, Sign sign, vec3 centre, float width, float glow, Color tint = engine::kWhite);

}  // namespace content
