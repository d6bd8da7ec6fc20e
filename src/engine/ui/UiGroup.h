#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades or locks an object together with everything below it.
class UiGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// When false, presses pass through to what lies behind. Alpha has no say in that.
    bool takesTaps = true;

private:
    float alpha_ = 1;
    bool interactable_ = true;
};

/// Hides, from the eye and from the pointer, whatever of its descendants lies outside the object's rectangle.
class UiClip final : public Component {};

} // namespace engine
