#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// UTF-8 text that wraps, and shrinks until it fits its rectangle.
class Text : public Graphic {
public:
    const std::string& text() const;
    /// Understands <color=#RRGGBB> and </color>.
    void setText(std::string text);
    /// Shows exactly these characters: the way to show anything that a person has typed.
    void setPlainText(std::string text);
};

}  // namespace engine
