#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace gl {
class Image;
}

struct Still;
class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// `Load<Texture>("art/logo")` reads art/logo.png.
template <>
TextureRef ReadAsset<Texture>(const std::string& path);

/// A picture that materials sample. Nothing reaches the GPU before it is first drawn, so logic runs without one.
/// Shaders see its colours already multiplied by its alpha, which keeps edges clean when it is filtered.
class Texture {
public:
    struct Options {
        bool repeat = false;
        bool mipmaps = false;
    };

    static TextureRef FromBitmap(Bitmap bitmap, Options options);
    /// These two put the work off until the texture is first drawn.
    static TextureRef Deferred(ivec2 size, Options options, std::function<Bitmap()> makePixels);
    static TextureRef Painted(ivec2 size, Options options, std::function<Color(vec2 uv)> colorAt);
    /// A render of the Still that `compose` returns when the texture is first drawn.
    static TextureRef Photograph(ivec2 size, std::function<Still()> compose);
    /// Something for cameras and screen effects to draw into.
    static TextureRef Target(ivec2 size);

    ~Texture();

    ivec2 size() const { return size_; }
    /// Overwrites a part, for atlases that fill up as they are used.
    void Update(ivec2 corner, const Bitmap& part);

    /// The copy on the GPU, brought up to date. For the renderer only.
    gl::Image& image();

private:
    struct Patch {
        ivec2 corner;
        Bitmap pixels;
    };

    Texture(ivec2 size, Options options);

    ivec2 size_;
    Options options_;
    std::function<void(gl::Image&)> fill_;
    std::vector<Patch> patches_;
    std::unique_ptr<gl::Image> image_;
};

}  // namespace engine
