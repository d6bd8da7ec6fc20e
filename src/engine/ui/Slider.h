#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A value from 0 to 1, set by pressing or dragging along the track.
class Slider final : public Control {
public:
    Slider() { sinks = false; }

    float Value() const { return value_; }
    /// A change fires onChanged.
    void SetValue(float value);
    void SetValueSilently(float value);

    Event<float> onChanged;
    /// The stretch along which the handle travels; the fill and the handle are its children.
    Ref<UiRect> track;
    Ref<UiRect> fill;
    Ref<UiRect> handle;

private:
    void OnPress(Vec2 point) override;
    bool TakesDrag() const override { return true; }
    void OnDrag(Vec2 from, Vec2 to) override;

    float value_ = 0;
};

} // namespace engine
