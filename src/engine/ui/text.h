#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/typesetter.h"

namespace engine {

/// UTF-8 text that wraps, and shrinks until it fits its rectangle.
class Text : public Graphic {
public:
    /// The side of its rectangle that follows the text, for use in a Layout or a ScrollView.
    enum class Grow { None, Width, Height };

    const std::string& text() const { return text_; }
    /// Understands <color=#RRGGBB> and </color>.
    void setText(std::string text) { Set(std::move(text), true); }
    /// Shows exactly these characters: the way to show anything that a person has typed.
    void setPlainText(std::string text) { Set(std::move(text), false); }

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setFace(Face face);
    void setAlign(Align align, VerticalAlign verticalAlign = VerticalAlign::Middle);
    void setWraps(bool wraps);

    /// Beyond `limit` units the rectangle stops growing and the text shrinks.
    void setGrow(Grow grow, float limit = kUnbounded);

    /// Where its characters stand in its rectangle.
    const Typeset& typeset();

    void Arrange() override;
    bool snapsToPixels() const override { return true; }

protected:
    Quads BuildQuads(float pixelsPerUnit) override;

private:
    void Set(std::string text, bool rich);
    void Reflow();

    std::string text_;
    bool rich_ = true;
    TextStyle style_;
    Grow grow_ = Grow::None;
    float growLimit_ = kUnbounded;
    std::optional<vec2> grownSize_;
    std::optional<Typeset> typeset_;
    Rect typesetRect_;
};

}  // namespace engine
