#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Fires when it is pressed and let go. A button that is switched off as a component looks normal and does nothing.
class Button final : public Control {
public:
    Event<> onClick;

private:
    void OnClick() override { onClick(); }
};

} // namespace engine
