/*
 * Manages textures, their mipmaps and the multisampled canvases that are resolved into them.
 * Pixels arrive through Upload, which multiplies colour by alpha and refreshes the smaller levels.
 * Drawn pictures arrive through a surface, often by way of a canvas and ResolveInto, and then need
 * MakeMipmaps. An image makes its framebuffer and canvas only on first use.
 */
#include "engine/render/gl/image.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3 device has at least this many.

// Works on whichever framebuffer is bound, so the caller binds its own first.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Counts the levels down to a single pixel: a longer side of 256 gives 8 + 1 = 9, and so does 300.
// The size must be positive.
int MipmapLevels(ivec2 size) {
    return std::ilogb(std::max(size.x, size.y)) + 1;
}

// Multiplying before any filtering keeps the hidden colour of transparent pixels from bleeding
// into their neighbours. Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) /
// 255 = 101.
void MultiplyByAlpha(std::vector<std::uint8_t>& rgba) {
    for (std::size_t at = 0; at + 3 < rgba.size(); at += 4) {
        for (int channel = 0; channel < 3; ++channel)
            rgba[at + channel] = (rgba[at + channel] * rgba[at + 3] + 127) / 255;
    }
}

/// The two pixels of a row or column between which one of the smaller picture's lies.
struct Between {
    int first, second;
    int share;  ///< Of the second, in 256ths.
};

std::vector<Between> PlacesIn(int length, int smallerLength) {
    std::vector<Between> places;
    for (int index = 0; index < smallerLength; ++index) {
        // Maps the centre of a small pixel to the larger row, in 256ths. From 5 to 2 pixels, index
        // 0 lands at 0.75 * 256 = 192, between pixels 0 and 1 with a share of 192; index 1 lands
        // at 3.25, between 3 and 4 with a share of 64.
        const auto place = static_cast<int>(((index + 0.5) * length / smallerLength - 0.5) * 256);
        // With a length of 1 the second pixel would lie outside, so it is held to the last one.
        places.push_back({place / 256, std::min(place / 256 + 1, length - 1), place % 256});
    }
    return places;
}

Bitmap Halved(const Bitmap& whole) {
    // Rounds down as OpenGL's own levels do, so 5 becomes 2, while a side of 1 stays 1.
    const ivec2 size = glm::max(whole.size / 2, 1);
    Bitmap half{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    std::uint8_t* byte = half.rgba.data();
    const std::vector<Between> columns = PlacesIn(whole.size.x, size.x);
    for (const Between y : PlacesIn(whole.size.y, size.y)) {
        const std::uint8_t* lower = &whole.rgba[y.first * whole.size.x * 4];
        const std::uint8_t* upper = &whole.rgba[y.second * whole.size.x * 4];
        for (const Between x : columns) {
            for (int channel = 0; channel < 4; ++channel) {
                // Two weights in 256ths multiply to 65536ths, hence the shift by 16 below, with 1
                // << 15 added to round.
                const auto along = [&](const std::uint8_t* row) {
                    return row[x.first * 4 + channel] * (256 - x.share) + row[x.second * 4 + channel] * x.share;
                };
                *byte++ = (along(lower) * (256 - y.share) + along(upper) * y.share + (1 << 15)) >> 16;
            }
        }
    }
    return half;
}

void UploadLevel(int level, ivec2 corner, const Bitmap& pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.rgba.data());
}

}  // namespace

Image::Image(ivec2 size, Texture::Options options) : size_(size), levels_(options.mipmaps ? MipmapLevels(size) : 1) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, levels_, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

Surface Image::surface() {
    if (!framebuffer_) {
        framebuffer_.emplace(glGenFramebuffers, glDeleteFramebuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    return {*framebuffer_, size_};
}

const SmoothCanvas& Image::canvas() {
    if (!canvas_) canvas_.emplace(size_);
    return *canvas_;
}

void Image::Upload(ivec2 corner, Bitmap pixels) {
    // A list too short for its size is filled out with transparent black, so neither the upload
    // nor Halved reads past its end.
    pixels.rgba.resize(static_cast<std::size_t>(pixels.size.x) * pixels.size.y * 4);
    MultiplyByAlpha(pixels.rgba);
    glBindTexture(GL_TEXTURE_2D, texture_);
    UploadLevel(0, corner, pixels);
    // A patch does not hold the rest of the picture, so the smaller levels must then be rebuilt
    // from what is on the GPU.
    if (pixels.size != size_) return MakeMipmaps();

    // Asked for these, a software driver stalls the frame to compile a shader for each new shape of picture.
    for (int level = 1; level < levels_; ++level) {
        pixels = Halved(pixels);
        UploadLevel(level, {0, 0}, pixels);
    }
}

void Image::MakeMipmaps() {
    if (levels_ == 1) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glGenerateMipmap(GL_TEXTURE_2D);
}

SmoothCanvas::SmoothCanvas(ivec2 size) : size_(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    Attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8, size);
    Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size);
}

void SmoothCanvas::ResolveInto(const Surface& destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.framebuffer);
    // The blit merges the samples of a pixel into one. Depth is not carried over, and an enabled
    // scissor would cut the result.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl
