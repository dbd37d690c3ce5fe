#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// A value chosen along a horizontal track, which is the parent of `knob`, or else the slider's own rectangle.
class Slider : public Control {
public:
    /// Fires on every change, also one made from code.
    Event<float> onChanged;

    float minValue = 0;
    float maxValue = 1;
    /// The slider moves the right anchor of `fill`, and both horizontal anchors of `knob`. Both are optional.
    Handle<UiRect> fill;
    Handle<UiRect> knob;

    float value() const { return value_; }
    /// Held to the range.
    void setValue(float value);

    void Arrange() override;
    bool takesDrags() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

private:
    float value_ = 0;
};

}  // namespace engine
