/*
 * Paints figures into an array of colours, mostly by asking how far each pixel's centre lies from
 * a figure's edge. The figure methods hand such a rule to Cover, which walks the pixels and
 * blends; Grain rewrites the pixels itself. Disc and Text end up in Line and so share its round
 * pen. Later calls paint over earlier ones, so their order matters until ToBitmap turns the result
 * into bytes.
 */
#include "content/modelling/painter.h"

#include "content/modelling/outlines.h"

namespace content {
namespace {

using engine::Clamp01;
using engine::ivec2;

float Hash(ivec2 cell, std::uint32_t seed) {
    // `seed + 1` lets seed 0 take part too. The 24 bits that are kept in the end fit a float
    // exactly, so the result stays below 1.
    std::uint32_t bits = cell.x * 0x8da6b343u ^ cell.y * 0xd8163841u ^ (seed + 1) * 0xcb1ab31fu;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return (bits >> 8) / static_cast<float>(1 << 24);
}

/// The colour of a pixel whose centre lies `distance` outside a figure's edge.
Color Edged(Color color, float distance) {
    return color.WithAlpha(color.a * Clamp01(0.5f - distance));
}

Rect Around(const Outline& points, float margin) {
    const Rect box = BoundsOf(points);
    return {box.min - margin, box.max + margin};
}

float DistanceToSegment(vec2 point, vec2 from, vec2 to) {
    const vec2 along = to - from;
    // The floor avoids dividing by zero when both ends coincide; the distance is then that to
    // `from`.
    const float t = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f));
    return glm::distance(point, from + along * t);
}

float DistanceToLine(vec2 point, const Outline& line) {
    float distance = glm::distance(point, line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        distance = std::min(distance, DistanceToSegment(point, line[i - 1], line[i]));
    }
    return distance;
}

// Counts the edges that a ray toward +x crosses; an odd count is inside. The loop must repeat its
// first point at the end. Testing `>` on both ends counts a shared corner once and skips level
// edges, which would divide by zero.
bool Encloses(const Outline& loop, vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const vec2 a = loop[i - 1], b = loop[i];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace

float Noise(vec2 point, int period, std::uint32_t seed) {
    const ivec2 cell(glm::floor(point));
    const vec2 t = glm::smoothstep(0.0f, 1.0f, point - vec2(cell));
    // The remainder of a negative cell is negative, hence the second one: with period 4, cell -1
    // becomes 3. `period` must be positive.
    const auto at = [&](int x, int y) { return Hash(((cell + ivec2(x, y)) % period + period) % period, seed); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

Painter::Painter(ivec2 size, Color background) : size_(size), pixels_(size.x * size.y, background) {}

// Cuts the area to the picture and rounds it outward to whole pixels, so `colorAt` is also asked
// about centres slightly outside the area.
template <class ColorAt>
void Painter::Cover(const Rect& area, const ColorAt& colorAt) {
    const ivec2 from = glm::max(ivec2(glm::floor(area.min)), 0), to = glm::min(ivec2(glm::ceil(area.max)), size_);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color over = colorAt(vec2(x, y) + 0.5f);
            Color& under = pixels_[y * size_.x + x];
            // Clear pixels take the colour too, so that filtering draws no dark fringe round the figure.
            const float alpha = over.a + under.a * (1 - over.a);
            // Colours are not premultiplied, so the new one weighs by its share of the joint
            // alpha: 0.5 over 0.5 gives alpha 0.75 and a weight of 2/3.
            under = engine::Mix(under, over, alpha > 0 ? over.a / alpha : 1).WithAlpha(alpha);
        }
    }
}

void Painter::Shade(const Rect& area, const std::function<Color(vec2)>& colorAt) {
    Cover(area, colorAt);
}

void Painter::Fill(const Rect& area, Color color, float cornerRadius) {
    Cover(area, [&](vec2 pixel) {
        // Measures from a box shrunk by the corner radius, which is taken off again at the end. In
        // a 10 by 10 area with radius 2, a pixel 4.5 right of the centre has `beyond` (1.5, -3)
        // and distance -0.5, so it is fully covered.
        const vec2 beyond = glm::abs(pixel - area.centre()) - area.size() * 0.5f + cornerRadius;
        const float within = std::min(std::max(beyond.x, beyond.y), 0.0f);
        return Edged(color, glm::length(glm::max(beyond, 0.0f)) + within - cornerRadius);
    });
}

void Painter::Gradient(const Rect& area, Color bottom, Color top) {
    Cover(area, [&](vec2 pixel) { return engine::Mix(bottom, top, (pixel.y - area.min.y) / area.size().y); });
}

void Painter::Glow(vec2 centre, float radius, Color color) {
    Cover(Around({centre}, radius), [&](vec2 pixel) {
        const float nearness = Clamp01(1 - glm::distance(pixel, centre) / radius);
        return color.WithAlpha(color.a * nearness * nearness);
    });
}

void Painter::Grain(float strength, int pixels, std::uint32_t seed) {
    // Noise repeats after this many blotches in both directions, so the grain tiles when the width
    // is a multiple of `pixels` and the height a multiple of the width. At least 1, because Noise
    // divides by it.
    const int period = std::max(size_.x / pixels, 1);
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            Color& pixel = pixels_[y * size_.x + x];
            const float noise = Noise(vec2(x, y) / static_cast<float>(pixels), period, seed);
            pixel = (pixel * (1 + strength * (2 * noise - 1))).WithAlpha(pixel.a);
        }
    }
}

void Painter::Disc(vec2 centre, float radius, Color color) {
    Line({centre}, 2 * radius, color);
}

void Painter::Polygon(const Outline& corners, Color color) {
    Outline loop = corners;
    loop.push_back(corners.front());
    Cover(Around(loop, 1),
          [&](vec2 pixel) { return Edged(color, DistanceToLine(pixel, loop) * (Encloses(loop, pixel) ? -1 : 1)); });
}

void Painter::Line(const Outline& points, float width, Color color) {
    // One distance to the whole line, so a translucent colour does not double up at the joints.
    Cover(Around(points, width / 2 + 1),
          [&](vec2 pixel) { return Edged(color, DistanceToLine(pixel, points) - width / 2); });
}

void Painter::Arc(vec2 centre, float radius, float fromDegrees, float toDegrees, float width, Color color) {
    const vec2 middle = Direction((fromDegrees + toDegrees) / 2);
    // Comparing cosines with the middle direction avoids angles that wrap. From 0 to 90 degrees
    // the limit is cos 45 = 0.71: a pixel at 80 degrees has 0.82 and is in, one at 120 has 0.26
    // and takes the distance to the nearer end, which rounds the ends. A full turn gives -1, which
    // lets everything in.
    const float edgeCosine = Direction(std::min(std::abs(toDegrees - fromDegrees), 360.0f) / 2).x;
    const vec2 from = Direction(fromDegrees) * radius, to = Direction(toDegrees) * radius;
    Cover(Around({centre}, radius + width / 2 + 1), [&](vec2 pixel) {
        const vec2 offset = pixel - centre;
        const float length = glm::length(offset);
        const float distance = glm::dot(offset, middle) >= edgeCosine * length
                                   ? std::abs(length - radius)
                                   : std::min(glm::distance(offset, from), glm::distance(offset, to));
        return Edged(color, distance - width / 2);
    });
}

void Painter::Text(std::string_view text, vec2 centre, float height, Color color, float weight, float slant) {
    for (Outline& stroke : TextStrokes(text)) {
        // Text is centred on y = 0, so it leans about its middle: at height 40 and slant 0.2, the
        // top moves 4 right and the bottom 4 left.
        for (vec2& point : stroke) point = centre + vec2(point.x + point.y * slant, point.y) * height;
        Line(stroke, height * weight, color);
    }
}

engine::Bitmap Painter::ToBitmap() const {
    engine::Bitmap bitmap{size_, std::vector<std::uint8_t>(pixels_.size() * 4)};
    std::uint8_t* byte = bitmap.rgba.data();
    for (const Color& pixel : pixels_) {
        // Grain can push a channel above 1, and converting a float too large for a byte is
        // undefined, so the clamp comes first. Adding 0.5 rounds to the nearest.
        for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
            *byte++ = static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
        }
    }
    return bitmap;
}

engine::TextureRef Painter::ToTexture(engine::Texture::Options options) const {
    return engine::Texture::FromBitmap(ToBitmap(), options);
}

}  // namespace content
