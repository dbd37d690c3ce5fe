#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, sliced if it has a border, or with none a rectangle of plain colour.
class Image : public Graphic {
public:
    /// How part of it is shown: from the left, from the bottom, or clockwise like a clock's hand.
    enum class Fill { None, Horizontal, Vertical, Radial };

    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef sprite) { Change(sprite_, std::move(sprite)); }

    /// Shows the sprite in its own proportions, as large as fits, in the middle of the rectangle.
    void setPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }
    /// Units to one pixel of a sliced sprite's border. Borders too large for the rectangle shrink in proportion.
    void setBorderScale(float scale) { Change(borderScale_, scale); }

    void setFill(Fill fill) { Change(fill_, fill); }
    float fillAmount() const { return fillAmount_; }
    /// Held to 0..1.
    void setFillAmount(float amount) { Change(fillAmount_, amount > 0 ? Clamp01(amount) : 0); }
    /// Where a radial fill begins, in degrees clockwise from the top, and how far round it goes when full.
    void setFillArc(float start, float sweep) { Change(fillArc_, {start, sweep}); }

protected:
    Quads BuildQuads(float pixelsPerUnit) override;

private:
    Rect ShownArea() const;
    void AddSlices(Quads& quads, Rect area) const;
    void AddSector(Quads& quads, Rect area) const;

    SpriteRef sprite_;
    bool preserveAspect_ = false;
    float borderScale_ = 1;
    Fill fill_ = Fill::None;
    float fillAmount_ = 1;
    vec2 fillArc_{0, 360};
};

}  // namespace engine
