#pragma once

#include "content/worlds/kit/scenery.h"
#include "engine/render/texture.h"

// Buildings stand on their origin; `size` is their width, height and length along the road.
namespace content {

inline constexpr Color kNeonColors[] = {Rgb(0xff3da6), Rgb(0x2fd8ff), Rgb(0xb45cff), Rgb(0xffb02e), Rgb(0x3dffb0)};

/// Storeys of windows, some of them lit: what the city's Scenery::tiled shows.
engine::TextureRef FacadeTexture();

/// A plain block of lit windows.
Scenery Block(vec3 size, int seed);
/// Steps back as it rises, to a crown of light and a mast.
Scenery Skyscraper(vec3 size, int seed);
/// A row of bright shop windows under an awning, on the wall that faces the road from `side` (-1 or 1).
Scenery Shopfront(float length, float side, int seed);

}  // namespace content
