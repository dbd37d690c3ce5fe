#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, sliced if it has a border, or with none a rectangle of plain colour.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    const SpriteRef& sprite() const;
    void setSprite(SpriteRef sprite);

    void setFill(Fill fill);
    float fillAmount() const;
    /// Held to 0..1.
    void setFillAmount(float amount);
};

}  // namespace engine
