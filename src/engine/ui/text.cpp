/*
 * Turns a string and its style into textured quads. A setter that changes something ends in
 * Reflow, which drops the cached typesetting and the grown size, so the letters are set again when
 * typeset() is next called. BuildQuads takes that result and finds a picture for each letter in
 * the shared glyph atlas. Arrange works beside this and sizes the rectangle to the text when one
 * side is to follow it.
 */
#include "engine/ui/text.h"

#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

/// Larger text is magnified from this, to spare the atlas.
constexpr float kLargestPixelsPerEm = 320;

/// None when the atlas has no room for all the glyphs.
std::optional<Quads> QuadsFromAtlas(const Typeset& set, Face face, Color color, float pixelsPerUnit, float detail) {
    GlyphAtlas& atlas = Local<GlyphAtlas>();
    // At size 400 and 1 pixel per unit, 400 are wanted but 320 drawn, so each texel covers 1.25
    // units. A detail of 1/2 halves the drawn size and doubles the texel, and the text keeps its
    // size on screen.
    const float wanted = std::max(1.0f, std::round(set.size * pixelsPerUnit));
    const float drawn = std::ceil(std::min(wanted, kLargestPixelsPerEm) * detail);
    const float unitsPerTexel = wanted / drawn / pixelsPerUnit;

    Quads quads{.texture = atlas.texture()};
    for (const Letter& letter : set.letters) {
        if (letter.code <= ' ') continue;
        const auto glyph = atlas.Find(face, letter.code, static_cast<int>(drawn));
        if (!glyph) return std::nullopt;
        // Only the baseline snaps to whole pixels; along the line the pen keeps its fraction, so
        // spacing stays even.
        const vec2 pen(letter.pen.x, std::round(letter.pen.y * pixelsPerUnit) / pixelsPerUnit);
        quads.Add({pen + glyph->area.min * unitsPerTexel, pen + glyph->area.max * unitsPerTexel}, glyph->uv,
                  letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
    }
    return quads;
}

}  // namespace

void Text::Set(std::string text, bool rich) {
    // Stored in a statement of its own, so that neither change can be skipped by the short circuit
    // below.
    const bool newText = Change(text_, std::move(text));
    if (Change(rich_, rich) || newText) Reflow();
}

void Text::setStyle(const TextStyle& style) {
    if (Change(style_, style)) Reflow();
}

void Text::setFontSize(float size) {
    if (Change(style_.size, size)) Reflow();
}

void Text::setFace(Face face) {
    if (Change(style_.face, face)) Reflow();
}

void Text::setAlign(Align align, VerticalAlign verticalAlign) {
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    Reflow();
}

void Text::setWraps(bool wraps) {
    if (Change(style_.wraps, wraps)) Reflow();
}

void Text::setGrow(Grow grow, float limit) {
    grow_ = grow;
    growLimit_ = limit;
    Reflow();
}

void Text::Reflow() {
    typeset_.reset();
    grownSize_.reset();
    Invalidate();
}

const Typeset& Text::typeset() {
    const Rect box = rect().rect();
    // The exchange must come first, as it has to record the new box even when nothing is cached.
    if (std::exchange(typesetRect_, box) != box || !typeset_)
        typeset_ = SetType(ReadLetters(text_, rich_), style_, box);
    return *typeset_;
}

void Text::Arrange() {
    // After growing, the resulting size is remembered, so this does nothing until the text or the
    // rectangle changes.
    if (grow_ == Grow::None || grownSize_ == rect().rect().size()) return;
    const int axis = grow_ == Grow::Width ? 0 : 1;
    vec2 room = rect().rect().size();
    room[axis] = growLimit_;

    vec2 size = rect().size();
    // Rounded up, so that the side is not a fraction short of the text it was measured for.
    size[axis] = std::ceil(SetType(ReadLetters(text_, rich_), style_, {{}, room}).extent[axis]);
    rect().setSize(size);
    grownSize_ = rect().rect().size();
}

Quads Text::BuildQuads(float pixelsPerUnit) {
    const auto build = [&](float detail) {
        return QuadsFromAtlas(typeset(), style_.face, color(), pixelsPerUnit, detail);
    };
    std::optional<Quads> quads = build(1);
    for (float detail = 1; !quads; detail /= 2) {
        // A fresh atlas may hold at full detail what the crowded one could not, so detail 1 is
        // tried again before 1/2 and 1/4. Each try rebuilds all quads, because those made earlier
        // point into the old texture.
        Local<GlyphAtlas>().StartAfresh();
        quads = build(detail);
    }
    return std::move(*quads);
}

}  // namespace engine
