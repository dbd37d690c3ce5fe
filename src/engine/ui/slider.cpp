/*
 * Turns drags into a value within limits and shows it by moving the anchors of the fill and the
 * knob.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::setValue(float value) {
    // Written so that NaN, as from 0 / 0 on a track without width, fails the comparison and gives
    // minValue.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    if (std::exchange(value_, value) != value) onChanged.Fire(value);
}

void Slider::Arrange() {
    const float share = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    if (fill) fill->setAnchors(fill->anchorMin(), {share, fill->anchorMax().y});
    if (knob) knob->setAnchors({share, knob->anchorMin().y}, {share, knob->anchorMax().y});
}

void Slider::OnDrag(const Pointer& pointer) {
    // The knob's parent is the track, since the knob's anchors are shares of it.
    const UiRect& track = knob ? UiRect::Of(*knob->object().parent()) : rect();
    const float along = track.ScreenToLocal(pointer.position).x - track.rect().min.x;
    setValue(Mix(minValue, maxValue, along / track.rect().size().x));
}

}  // namespace engine
