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

/// Where scenes are drawn: colour and depth with several samples to the pixel, for smooth edges.
class SmoothCanvas {
public:
    explicit SmoothCanvas(ivec2 size);

    Surface surface() const { return {framebuffer_, size_}; }
    /// The destination must have the same size and format.
    void ResolveInto(const Surface& destination) const;

private:
    ivec2 size_;
    Name framebuffer_{glGenFramebuffers, glDeleteFramebuffers};
    Name color_{glGenRenderbuffers, glDeleteRenderbuffers};
    Name depth_{glGenRenderbuffers, glDeleteRenderbuffers};
};

/// A texture on the GPU. Its calls leave any texture and framebuffer bound.
class Image {
public:
    Image(ivec2 size, Texture::Options options);

    GLuint texture() const { return texture_; }
    ivec2 size() const { return size_; }
    Surface surface();
    /// A canvas of its size, which it keeps from the first call on.
    const SmoothCanvas& canvas();

    /// Brings the mipmaps up to date too.
    void Upload(ivec2 corner, Bitmap pixels);
    /// For after it has been drawn into.
    void MakeMipmaps();

private:
    ivec2 size_;
    int levels_;
    Name texture_{glGenTextures, glDeleteTextures};
    std::optional<Name> framebuffer_;
    std::optional<SmoothCanvas> canvas_;
};

}  // namespace engine::gl
