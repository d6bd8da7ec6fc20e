#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Toggle;

/// Lets at most one of its toggles be on. The player cannot switch that one off.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    Ref<Toggle> chosen_;
};

/// A switch that a tap turns over.
class Toggle final : public Control {
public:
    bool IsOn() const { return on_; }
    /// A change fires onChanged, after that of the group's toggle that goes off.
    void SetOn(bool on) { Change(on, true); }
    void SetOnSilently(bool on) { Change(on, false); }

    Event<Toggle&> onChanged;
    /// Shown while the toggle is on.
    Ref<SceneObject> mark;
    Ref<ToggleGroup> group;

private:
    void OnClick() override;
    void Change(bool on, bool notify);

    bool on_ = false;
};

} // namespace engine
