/*
 * Packs glyphs into one texture, from left to right on shelves as high as their tallest glyph.
 * Find answers from the table, or else draws the glyph, reserves a place, uploads it and remembers
 * it. When there is no room the caller has to start afresh and ask for all its glyphs again, since
 * texture and table are replaced together.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <utility>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

// Most play fits the first texture, which is quick to make; whoever fills it gets larger ones.
constexpr int kFirstSidePixels = 1024;
constexpr int kLaterSidePixels = 2048;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    Begin(kFirstSidePixels);
}

void GlyphAtlas::StartAfresh() {
    Begin(kLaterSidePixels);
}

void GlyphAtlas::Begin(int side) {
    texture_ = Texture::Deferred(ivec2(side), {}, [side] {
        return Bitmap{ivec2(side), std::vector<std::uint8_t>(side * side * 4)};
    });
    entries_.clear();
    cursor_ = {};
    shelfHeight_ = 0;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Find(Face face, char32_t code, int pixelsPerEm) {
    // The size sits above the 8 bits of the face: 36 pixels in Bold gives 0x2401 in the lower
    // half, below the code.
    const std::uint64_t key = std::uint64_t{code} << 32 | pixelsPerEm << 8 | static_cast<int>(face);
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

    const GlyphPicture picture = DrawGlyph(face, code, pixelsPerEm);
    // A glyph without ink is remembered too, but takes no room.
    if (picture.bitmap.rgba.empty()) return entries_[key] = {};
    const auto corner = Reserve(picture.bitmap.size);
    if (!corner) return std::nullopt;

    texture_->Update(*corner, picture.bitmap);
    const vec2 side = texture_->size();
    return entries_[key] = {picture.area, {vec2(*corner) / side, vec2(*corner + picture.bitmap.size) / side}};
}

std::optional<ivec2> GlyphAtlas::Reserve(ivec2 size) {
    const ivec2 limit = texture_->size();
    // With 1000 of 1024 pixels used on a shelf 40 high, a glyph 30 wide goes to x = 0, 40 further
    // on, and the new shelf starts with no height.
    if (cursor_.x + size.x > limit.x) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y > limit.y) return std::nullopt;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + ivec2(size.x, 0));
}

}  // namespace engine
