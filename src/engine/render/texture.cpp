/*
 * Keeps pictures as work still to be done until the renderer asks for the GPU copy. A texture
 * starts with a fill function, a first patch of pixels or, as a drawing target, nothing; updates
 * queue up as further patches. `image()` then creates the GPU image, runs the fill and uploads the
 * patches.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/host/host.h"
#include "engine/render/gl/image.h"
#include "engine/render/gl/scene_pass.h"

namespace engine {
namespace {

/// A picture this wide is never shown small enough to need mipmaps.
constexpr int kScreenFillingWidth = 1600;

}  // namespace

template <>
TextureRef ReadAsset<Texture>(const std::string& path) {
    auto file = host().resources().Read(path + ".png");
    if (!file) return nullptr;
    const ivec2 size = PngSize(*file);
    const bool fillsScreen = size.x >= kScreenFillingWidth;
    // The size is needed at once, but decoding waits for the first draw; until then the closure
    // owns the encoded file. A picture 1920 wide gets no mipmaps, one 512 wide does.
    return Texture::Deferred(size, {.mipmaps = !fillsScreen}, [file = std::move(*file)] { return DecodePng(file); });
}

Texture::Texture(ivec2 size, Options options) : size_(size), options_(options) {
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("a texture needs at least one pixel");
}

// Defined here because destroying the `unique_ptr` needs the complete `gl::Image`, which the
// header only declares.
Texture::~Texture() = default;

TextureRef Texture::Deferred(ivec2 size, Options options, std::function<Bitmap()> makePixels) {
    TextureRef texture(new Texture(size, options));
    texture->fill_ = [makePixels = std::move(makePixels)](gl::Image& image) { image.Upload({0, 0}, makePixels()); };
    return texture;
}

TextureRef Texture::FromBitmap(Bitmap bitmap, Options options) {
    TextureRef texture(new Texture(bitmap.size, options));
    texture->patches_.push_back({{0, 0}, std::move(bitmap)});
    return texture;
}

TextureRef Texture::Painted(ivec2 size, Options options, std::function<Color(vec2 uv)> colorAt) {
    return Deferred(size, options, [size, colorAt = std::move(colorAt)] { return PaintBitmap(size, colorAt); });
}

TextureRef Texture::Photograph(ivec2 size, std::function<Still()> compose) {
    TextureRef texture(new Texture(size, {.mipmaps = true}));
    texture->fill_ = [compose = std::move(compose)](gl::Image& image) { gl::DrawStill(compose(), image); };
    return texture;
}

TextureRef Texture::Target(ivec2 size) {
    return TextureRef(new Texture(size, {}));
}

void Texture::Update(ivec2 corner, const Bitmap& part) {
    if (corner.x < 0 || corner.y < 0 || corner.x + part.size.x > size_.x || corner.y + part.size.y > size_.y) {
        throw std::out_of_range("the part lies outside the texture");
    }
    // A part of full size has passed the bounds check only at corner 0, 0, so it hides all earlier
    // patches and they need not be uploaded.
    if (part.size == size_) patches_.clear();
    patches_.push_back({corner, part});
}

gl::Image& Texture::image() {
    if (!image_) image_ = std::make_unique<gl::Image>(size_, options_);
    if (!fill_ && patches_.empty()) return *image_;

    // The fill goes first, since updates made before the first draw must land on top of it. Both
    // are taken out of their members, so they run once and their memory is freed.
    if (fill_) std::exchange(fill_, nullptr)(*image_);
    for (Patch& patch : std::exchange(patches_, {})) image_->Upload(patch.corner, std::move(patch.pixels));
    return *image_;
}

}  // namespace engine
