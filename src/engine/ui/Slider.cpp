/*
 * Turns a press or drag on the track into a value, and places the fill and handle by anchors, so
 * they follow the track's size.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Picking.h"

namespace engine {

void Slider::SetValue(float value)
{
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) {
        onChanged(value_);
    }
}

void Slider::SetValueSilently(float value)
{
    // A NaN fails the comparison and becomes 0, as from a track without width pressed at its edge.
    value_ = value > 0 ? std::min(value, 1.0f) : 0;
    if (fill) {
        fill->Place({.anchorMin = Vec2(0), .anchorMax = {value_, 1}, .size = Vec2(0)});
    }
    if (handle) {
        handle->Place({.anchorMin = {value_, 0.5f}, .anchorMax = {value_, 0.5f}, .size = handle->Size()});
    }
}

void Slider::OnPress(Vec2 point)
{
    const Rect bounds = track->LocalBounds();
    SetValue((ViewportToLocal(track->Object(), point).x - bounds.min.x) / bounds.Size().x);
}

void Slider::OnDrag(Vec2 /*from*/, Vec2 to)
{
    OnPress(to);
}

} // namespace engine
