#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/text/style.h"

namespace engine {

/// The glyphs drawn so far, packed into one texture.
class GlyphAtlas {
public:
    struct Entry {
        /// In pixels from the pen; empty for a space.
        Rect area;
        Rect uv;
    };

    GlyphAtlas();

    const TextureRef& texture() const { return texture_; }

    /// Draws the glyph if it is new. None when it does not fit.
    std::optional<Entry> Find(Face face, char32_t code, int pixelsPerEm);

    /// Forgets all glyphs and begins a new texture. Texts built from the old one keep it alive.
    void StartAfresh();

private:
    void Begin(int side);
    std::optional<ivec2> Reserve(ivec2 size);

    TextureRef texture_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    ivec2 cursor_;
    int shelfHeight_ = 0;
};

}  // namespace engine
