#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// RGBA bytes with straight alpha, bottom row first, so that v grows upward like y.
struct Bitmap {
    ivec2 size;
    std::vector<std::uint8_t> rgba;

    Color At(ivec2 pixel) const;
};

/// Asks `colorAt` for the colour at the centre of each pixel, with u and v running from 0 to 1.
Bitmap PaintBitmap(ivec2 size, const std::function<Color(vec2 uv)>& colorAt);

std::string EncodePng(const Bitmap& bitmap);

/// These throw std::runtime_error when the bytes are no PNG file.
Bitmap DecodePng(std::string_view bytes);
ivec2 PngSize(std::string_view bytes);

}  // namespace engine
