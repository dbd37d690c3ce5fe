#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/math.h"

namespace engine {

/// RGBA bytes with straight alpha, bottom row first, so that v grows upward like y.
struct Bitmap {
    ivec2 size;
    std::vector<std::uint8_t> rgba;
};

std::string EncodePng(const Bitmap& bitmap);

class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// A picture that materials sample. Nothing reaches the GPU before it is first drawn, so logic runs without one.
class Texture {
public:
    struct Options {
        bool repeat = false;
        bool mipmaps = false;
    };

    static TextureRef FromBitmap(Bitmap bitmap, Options options);
    /// Something for cameras and screen effects to draw into.
    static TextureRef Target(ivec2 size, bool withDepth);

    ivec2 size() const;
    /// Overwrites a part, for atlases that fill up as they are used.
    void Update(ivec2 corner, const Bitmap& part);
};

/// `Load<Texture>("art/logo")` reads art/logo.png.
template <>
TextureRef ReadAsset<Texture>(const std::string& path);

}  // namespace engine
