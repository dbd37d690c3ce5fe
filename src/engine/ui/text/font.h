#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/text/style.h"

// The faces, read from the resource folder when first needed. A character that no face has is drawn as a box.
namespace engine {

/// How far the pen moves from `code` to `next`, or with 0 to the end of the line, in ems.
float Advance(Face face, char32_t code, char32_t next);

struct GlyphPicture {
    /// White with the shape in its alpha, and a clear margin. Empty for a space.
    Bitmap bitmap;
    /// What the bitmap covers, in pixels from the pen.
    Rect area;
};

GlyphPicture DrawGlyph(Face face, char32_t code, int pixelsPerEm);

}  // namespace engine
