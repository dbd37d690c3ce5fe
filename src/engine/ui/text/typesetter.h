#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/style.h"

namespace engine {

inline constexpr float kUnbounded = 1e6f;

struct Letter {
    char32_t code = 0;
    /// From a colour tag.
    std::optional<Color> color;
    /// Where it begins on its baseline.
    vec2 pen;
    float advance = 0;
};

struct Typeset {
    /// One for every character, spaces and newlines included.
    std::vector<Letter> letters;
    /// The style's size after shrinking.
    float size = 0;
    vec2 extent;
    /// Where a character added at the end would begin.
    vec2 end;
};

/// The characters of a text; with `rich`, its colour tags are applied and left out.
std::vector<Letter> ReadLetters(std::string_view text, bool rich);

/// Breaks the letters into lines, at the largest size up to the style's at which they fit the box.
Typeset SetType(std::vector<Letter> letters, const TextStyle& style, Rect box);

}  // namespace engine
