#include "engine/render/gl/image.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3 device has at least this many.

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

int MipmapLevels(ivec2 size) {
    return std::ilogb(std::max(size.x, size.y)) + 1;
}

void MultiplyByAlpha(std::vector<std::uint8_t>& rgba) {
    for (std::size_t at = 0; at + 3 < rgba.size(); at += 4) {
        for (int channel = 0; channel < 3; ++channel)
            rgba[at + channel] = (rgba[at + channel] * rgba[at + 3] + 127) / 255;
    }
}

}  // namespace

Image::Image(ivec2 size, Texture::Options options) : size_(size) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, options.mipmaps ? MipmapLevels(size) : 1, GL_RGBA8, size.x, size.y);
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
    pixels.rgba.resize(static_cast<std::size_t>(pixels.size.x) * pixels.size.y * 4);
    MultiplyByAlpha(pixels.rgba);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.rgba.data());
}

void Image::MakeMipmaps() {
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
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl
