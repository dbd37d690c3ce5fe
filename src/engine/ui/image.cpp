/*
 * Turns a sprite, or plain colour, into quads. BuildQuads settles the area shown, then cuts it
 * into a grid of up to nine slices or into wedges round the middle. Both ways map positions and
 * texture coordinates in the same proportions, so a partial fill cuts the sprite off instead of
 * squeezing it.
 */
#include "engine/ui/image.h"

#include <array>

namespace engine {
namespace {

/// The point of `to` that lies as `point` does in `from`.
vec2 Remap(vec2 point, Rect from, Rect to) {
    return to.min + (point - from.min) / from.size() * to.size();
}

/// Where a ray from the middle of a unit square, at that angle clockwise from the top, leaves the square.
vec2 EdgePoint(float degrees) {
    // Dividing by the larger component puts the point on a side: 0 degrees gives (0.5, 1), 45
    // gives (1, 1) and 90 gives (1, 0.5).
    const vec2 direction(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Quads Image::BuildQuads(float) {
    Quads quads{.texture = sprite_ ? sprite_->texture : nullptr};
    const Rect area = ShownArea();
    fill_ == Fill::Radial ? AddSector(quads, area) : AddSlices(quads, area);
    return quads;
}

Rect Image::ShownArea() const {
    const Rect whole = rect().rect();
    if (!preserveAspect_ || !sprite_) return whole;
    // A 50 by 50 sprite fits 4 times across and 2 times up a 200 by 100 rectangle; the smaller
    // factor makes it 100 by 100.
    const vec2 room = whole.size() / sprite_->size;
    const vec2 half = sprite_->size * std::min(room.x, room.y) / 2.0f;
    return {whole.centre() - half, whole.centre() + half};
}

void Image::AddSlices(Quads& quads, Rect area) const {
    static const Sprite kPlain{.size = {1, 1}};
    const Sprite& sprite = sprite_ ? *sprite_ : kPlain;
    const vec2 low(sprite.border.x, sprite.border.y);
    const vec2 high(sprite.border.z, sprite.border.w);

    // One scale serves both axes, so corners keep their proportions. Borders of 30 and 30 in a
    // width of 40 bring a scale of 1 down to 2/3, where they meet and leave the middle empty.
    float scale = borderScale_;
    for (const int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        if (borders > 0) scale = std::min(scale, area.size()[axis] / borders);
    }
    const vec2 texel = sprite.uv.size() / sprite.size;
    const std::array<vec2, 4> lines{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array<vec2, 4> uvs{sprite.uv.min, sprite.uv.min + low * texel, sprite.uv.max - high * texel,
                                  sprite.uv.max};

    vec2 limit = area.max;
    if (fill_ == Fill::Horizontal) limit.x = Mix(area.min.x, area.max.x, fillAmount_);
    if (fill_ == Fill::Vertical) limit.y = Mix(area.min.y, area.max.y, fillAmount_);

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            const Rect uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            const vec2 end = glm::min(slice.max, limit);
            // Skipping empty slices also keeps Remap from dividing by a zero width or height.
            if (end.x <= slice.min.x || end.y <= slice.min.y) continue;
            quads.Add({slice.min, end}, {uv.min, Remap(end, slice, uv)}, color());
        }
    }
}

void Image::AddSector(Quads& quads, Rect area) const {
    const Rect unit{{0, 0}, {1, 1}};
    const auto add = [&](vec2 point) {
        quads.vertices.push_back({Remap(point, unit, area), Remap(point, unit, sprite_ ? sprite_->uv : unit), color()});
    };
    // Each wedge ends at the next multiple of 45 degrees, so that none has a corner of the square inside it.
    const float end = fillArc_.x + fillArc_.y * fillAmount_;
    // An end of 108 degrees gives wedges 0 to 45, 45 to 90 and 90 to 108.
    for (float from = fillArc_.x; from < end;) {
        const float to = std::min(end, (std::floor(from / 45) + 1) * 45);
        // The centre comes twice because vertices must stay in fours; the quad's second triangle
        // then has no area.
        for (const vec2& point : {unit.centre(), EdgePoint(to), EdgePoint(from), unit.centre()}) add(point);
        from = to;
    }
}

}  // namespace engine
