#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Something the player operates. It hears of presses on its object's graphic and on those below it.
/// Points are in viewport coordinates.
class Control : public Component {
public:
    /// The control's own flag, which lasts through hiding and showing.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Whether it is active and interactable, and no group above it is locked.
    bool AcceptsInput() const;
    /// Whether it is drawn pushed in.
    bool IsSunk() const { return held_ && sinks; }

    bool sinks = true;
    /// Whether it is drawn with everything it holds in the one look of what cannot be pressed (the grey of the quad
    /// shader) while its own flag says it is not interactable.
    bool greys = true;
    /// Whether the back key clicks it: it closes its window or leaves its screen.
    bool answersBack = false;

protected:
    /// Also reaches the control that would take a drag from there.
    virtual void OnPress(Vec2 /*point*/) {}
    /// The pointer was let go over the control without having dragged anything.
    virtual void OnClick() {}
    /// A drag goes to the nearest control, from the pressed one upward, that takes it.
    virtual bool TakesDrag() const { return false; }
    virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void OnDragEnd() {}
    /// Returns whether the notches were used.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class PointerRouter;

    bool interactable_ = true;
    bool held_ = false;
};

} // namespace engine
