#pragma once

#include <optional>

#include "engine/render/gl/name.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// Somewhere to draw. It owns nothing.
struct Surface {
    GLuint framebuffer = 0;
    ivec2 size;
};

/// A texture on the GPU. Its calls leave any texture and framebuffer bound.
class Image {
public:
    Image(ivec2 size, Texture::Options options, bool withDepth);

    GLuint texture() const { return texture_; }
    ivec2 size() const { return size_; }
    Surface surface();

    void Upload(ivec2 corner, Bitmap pixels);
    void MakeMipmaps();

private:
    ivec2 size_;
    bool withDepth_;
    Name texture_{glGenTextures, glDeleteTextures};
    std::optional<Name> framebuffer_;
    std::optional<Name> depth_;
};

/// Colour and depth with several samples to the pixel, for smooth edges off screen.
class SmoothCanvas {
public:
    explicit SmoothCanvas(ivec2 size);

    Surface surface() const { return {framebuffer_, size_}; }
    void ResolveInto(const Surface& destination) const;

private:
    ivec2 size_;
    Name framebuffer_{glGenFramebuffers, glDeleteFramebuffers};
    Name color_{glGenRenderbuffers, glDeleteRenderbuffers};
    Name depth_{glGenRenderbuffers, glDeleteRenderbuffers};
};

}  // namespace engine::gl
