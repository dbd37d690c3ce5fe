#pragma once

namespace engine {

/// Chinese and Korean are drawn in one further face, whichever of these is chosen.
enum class Face {
    Medium,
    Bold,
    Numerals,  ///< Condensed, bold and italic.
};

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// The height of the em in units, before any shrinking.
    float size = 36;
    Face face = Face::Medium;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Without wrapping only a newline begins a line.
    bool wraps = true;
    /// From one baseline to the next, in ems.
    float lineSpacing = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
