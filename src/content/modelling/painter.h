#pragma once

#include <string_view>

#include "content/modelling/mesh_builder.h"
#include "engine/render/texture.h"

namespace content {

/// Smooth noise from 0 to 1 with one bump to a unit. It repeats after `period` units, so that textures can tile.
float Noise(vec2 point, int period = 256, std::uint32_t seed = 0);

/// Paints a texture. Places are pixels from the bottom left, angles run anticlockwise from +x, edges are smooth, and
/// everything is laid over what is there by its alpha.
class Painter {
public:
    explicit Painter(engine::ivec2 size, Color background = engine::kClear);

    /// Asks `colorAt` for the centre of each pixel: the way to any gradient or pattern.
    void Shade(const Rect& area, const std::function<Color(vec2 pixel)>& colorAt);
    void Fill(const Rect& area, Color color, float cornerRadius = 0);
    void Gradient(const Rect& area, Color bottom, Color top);
    /// Fades smoothly from `color` at the centre to nothing at `radius`.
    void Glow(vec2 centre, float radius, Color color);
    /// Lightens and darkens everything by up to `strength`, in tiling blotches about `pixels` wide.
    void Grain(float strength, int pixels = 1, std::uint32_t seed = 0);

    void Disc(vec2 centre, float radius, Color color);
    void Polygon(const Outline& corners, Color color);
    /// With round ends and joints.
    void Line(const Outline& points, float width, Color color);
    void Arc(vec2 centre, float radius, float fromDegrees, float toDegrees, float width, Color color);
    /// `weight` is the pen's width and `slant` the lean to the right, both as parts of the height.
    void Text(std::string_view text, vec2 centre, float height, Color color, float weight = 0.15f, float slant = 0);

    Rect bounds() const { return {{}, vec2(size_)}; }
    engine::Bitmap ToBitmap() const;
    engine::TextureRef ToTexture(engine::Texture::Options options = {.mipmaps = true}) const;

private:
    template <class ColorAt>
    void Cover(const Rect& area, const ColorAt& colorAt);

    engine::ivec2 size_;
    std::vector<Color> pixels_;
};

}  // namespace content
