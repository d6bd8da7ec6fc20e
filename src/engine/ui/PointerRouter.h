#pragma once

#include "engine/platform/Input.h"

namespace engine {

class Control;
class TextField;

/// Turns the pointer into presses, clicks and drags of controls, and hands the keyboard to the field being edited.
/// A press becomes a drag once it has moved a little inside something that scrolls or pans; then it no longer clicks.
/// The back key clicks the frontmost control that answers it and that a tap could reach, so a covered window's cross
/// is never pressed; the field being edited takes the key first.
class PointerRouter final : public System {
public:
    PointerRouter() : System(Phase::Interface) {}

    /// Whether the pointer is dragging the world: a world canvas, or the bare 3D scene.
    bool DragsWorld() const { return dragging_ && onWorld_; }
    /// Whether no screen canvas lies in front of the world at that point.
    static bool IsOverWorld(Vec2 point);

    /// Ends the editing of the field that had the keyboard.
    void GiveKeyboardTo(TextField& field);

private:
    void Step() override;
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void CancelClick();
    static void PressBack();
    static void TurnWheel(Vec2 point, float notches);

    Ref<Control> pressed_;
    Ref<Control> dragTaker_;
    Ref<TextField> edited_;
    Vec2 pressPoint_{0};
    Vec2 lastPoint_{0};
    bool onWorld_ = false;
    bool dragging_ = false;
};

} // namespace engine
