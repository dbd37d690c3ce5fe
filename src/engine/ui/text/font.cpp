/*
 * Opens the font files when first needed, measures how far the pen moves and draws single glyphs
 * with stb_truetype. Advance and DrawGlyph both go through Fonts::Find, so a character is measured
 * in the same font that draws it. Advances are kept in ems and serve every size; pictures are
 * drawn anew at each call, and it is for the caller to keep them.
 */
#include "engine/ui/text/font.h"

#include <array>
#include <map>
#include <stdexcept>
#include <unordered_map>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

// Indexed by the value of Face, so the order must match that enum.
constexpr std::array kFaceFiles{"fonts/medium.ttf", "fonts/bold.ttf", "fonts/numerals.ttf"};
constexpr const char* kFallbackFile = "fonts/cjk.ttc";

/// The fallback has one weight, so beside a bold face its strokes are widened by this much.
constexpr float kBoldEms = 0.04f;
/// Letters stand at fractions of a pixel along the line. Small ones stay sharp there if drawn twice as wide.
constexpr int kOversampleBelowPixels = 48;
constexpr int kMarginPixels = 1;

// `info` points into `bytes`, so a Font has to stay where it was built: a copy would still read
// the bytes of the first.
struct Font {
    explicit Font(const std::string& file) : bytes(ReadResource(file)) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        // In a collection this picks the first font; for a plain font file it is 0.
        const int offset = stbtt_GetFontOffsetForIndex(data, 0);
        if (offset < 0 || !stbtt_InitFont(&info, data, offset)) throw std::runtime_error(file + " is not a font");
        emsPerUnit = stbtt_ScaleForMappingEmToPixels(&info, 1);
    }

    std::string bytes;
    stbtt_fontinfo info{};
    float emsPerUnit = 0;
};

struct Glyph {
    const Font* font;
    int index;
    bool fromFallback;
};

struct Fonts {
    // The Font is built in place, and only if the name is new. Nodes of a std::map never move, so
    // the references and the pointers in Glyph outlast later openings.
    const Font& Open(const std::string& file) { return opened.try_emplace(file, file).first->second; }

    Glyph Find(Face face, char32_t code) {
        const Font& own = Open(kFaceFiles[static_cast<int>(face)]);
        // Index 0 means that the font lacks the character. If the fallback lacks it too, its index
        // 0 is used, the glyph for missing characters.
        if (const int index = stbtt_FindGlyphIndex(&own.info, code)) return {&own, index, false};
        const Font& fallback = Open(kFallbackFile);
        return {&fallback, stbtt_FindGlyphIndex(&fallback.info, code), true};
    }

    std::map<std::string, Font> opened;
    std::unordered_map<std::uint64_t, float> advances;
};

float MeasureAdvance(Face face, char32_t code, char32_t next) {
    const Glyph glyph = Local<Fonts>().Find(face, code);
    const stbtt_fontinfo& info = glyph.font->info;
    int units = 0;
    stbtt_GetGlyphHMetrics(&info, glyph.index, &units, nullptr);
    if (!glyph.fromFallback) units += stbtt_GetGlyphKernAdvance(&info, glyph.index, stbtt_FindGlyphIndex(&info, next));
    return units * glyph.font->emsPerUnit;
}

/// Smears every row to the right by that many pixels.
void Widen(std::vector<std::uint8_t>& coverage, int width, float pixels) {
    // Runs backwards, so that the pixels to the left are still unsmeared when they are read. With
    // 1.5 pixels, the first neighbour counts in full and the second by half. The column check
    // keeps a row from taking in the end of the row before it.
    for (std::size_t at = coverage.size(); at-- > 0;) {
        float sum = coverage[at];
        const int column = static_cast<int>(at % width);
        for (int back = 1; back < pixels + 1 && back <= column; ++back) {
            sum += coverage[at - back] * Clamp01(pixels + 1 - back);
        }
        coverage[at] = static_cast<std::uint8_t>(std::min(sum, 255.0f));
    }
}

Bitmap WhiteWithAlpha(const std::vector<std::uint8_t>& topRowFirst, ivec2 size) {
    Bitmap bitmap{size, std::vector<std::uint8_t>(topRowFirst.size() * 4, 255)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // stb_truetype puts the top row first and the bitmap the bottom row, so of 4 rows, row
            // 0 is read from row 3.
            bitmap.rgba[(y * size.x + x) * 4 + 3] = topRowFirst[(size.y - 1 - y) * size.x + x];
        }
    }
    return bitmap;
}

}  // namespace

float Advance(Face face, char32_t code, char32_t next) {
    // Only letters of the Latin alphabet are kerned, which also keeps the table small.
    if (code > 0x7f || next > 0x7f) next = 0;
    auto& advances = Local<Fonts>().advances;
    // `next` is below 0x80 by now and fits its 8 bits. 'A' before 'V' in Bold gives 0x415601.
    const std::uint64_t key = std::uint64_t{code} << 16 | next << 8 | static_cast<int>(face);
    const auto known = advances.find(key);
    return known != advances.end() ? known->second : advances[key] = MeasureAdvance(face, code, next);
}

GlyphPicture DrawGlyph(Face face, char32_t code, int pixelsPerEm) {
    const Glyph glyph = Local<Fonts>().Find(face, code);
    const stbtt_fontinfo& info = glyph.font->info;
    // At 20 pixels per em a glyph is drawn as if 40 wide and 20 high; the area is divided by this
    // again at the end.
    const vec2 density(pixelsPerEm < kOversampleBelowPixels ? 2 : 1, 1);
    const vec2 scale = density * (glyph.font->emsPerUnit * pixelsPerEm);

    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph.index, scale.x, scale.y, &left, &top, &right, &bottom);
    const ivec2 inked(right - left, bottom - top);
    if (inked.x <= 0 || inked.y <= 0) return {};

    // In texels: at 40 pixels per em this is 0.04 * 40 * 2 = 3.2, for which the bitmap gets 4 more
    // columns on the right to smear into.
    const float widening = glyph.fromFallback && face != Face::Medium ? kBoldEms * pixelsPerEm * density.x : 0;
    const ivec2 size = inked + 2 * kMarginPixels + ivec2(std::ceil(widening), 0);
    std::vector<std::uint8_t> coverage(size.x * size.y);
    // Starts one margin in and one down, while the stride is the full width, which leaves the
    // border clear.
    stbtt_MakeGlyphBitmap(&info, &coverage[kMarginPixels * size.x + kMarginPixels], inked.x, inked.y, size.x, scale.x,
                          scale.y, glyph.index);
    if (widening > 0) Widen(coverage, size.x, widening);

    // Half the widening goes to the left, so the glyph stays centred on its place. `bottom` counts
    // downward and is negated, since the area has y upward.
    const vec2 corner = vec2(left - widening / 2, -bottom) - vec2(kMarginPixels);
    return {WhiteWithAlpha(coverage, size), {corner / density, (corner + vec2(size)) / density}};
}

}  // namespace engine
