/*
 * Takes each frame's input in a fixed order: keyboard or back key, press or move, pinch, release,
 * wheel. A press picks two controls that may differ: the nearest one, which may get the click, and
 * the nearest that takes drags. They are kept across frames while Move() decides whether the press
 * has become a drag, and Release() ends it as either a drag or a click, not both.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picking.h"
#include "engine/ui/TextField.h"

#include <algorithm>

namespace engine {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 30;

} // namespace

bool PointerRouter::IsOverWorld(Vec2 point)
{
    const Graphic* hit = GraphicAt(point);
    // The search starts from canvases, so a graphic that was hit has one above it.
    return !hit || !hit->Object().FindInParents<Canvas>()->FillsScreen();
}

void PointerRouter::GiveKeyboardTo(TextField& field)
{
    // Giving the keyboard to the field that already has it must not end its editing.
    if (edited_ && edited_ != &field) {
        edited_->EndEditing();
    }
    edited_ = field;
}

void PointerRouter::Step()
{
    const Input& input = Service<Input>();
    // The field stays remembered after its editing has ended, so both are asked; otherwise the
    // back key would no longer get through.
    if (edited_ && edited_->IsEditing()) {
        Guarded(edited_->Object(), [&] { edited_->ReadKeyboard(input); });
    } else if (std::ranges::count(input.Keystrokes(), Keystroke(Key::Escape)) > 0) {
        PressBack();
    }

    if (input.Pressed()) {
        Press(input.Position());
    } else if (input.Held() || input.Released()) {
        // A release moves first, so that a last jump beyond the threshold still makes a drag
        // rather than a click.
        Move(input.Position());
    }
    if (input.Pinch() != 1) {
        // A pinch takes back the click but leaves a drag going.
        CancelClick();
    }
    if (input.Released()) {
        Release(input.Position());
    }
    if (input.Wheel() != 0) {
        TurnWheel(input.Position(), input.Wheel());
    }
}

void PointerRouter::Press(Vec2 point)
{
    // Editing ends before the new press is handed out; the controls are looked up afresh below.
    if (edited_ && ControlAt(point) != edited_.Get()) {
        Guarded(edited_->Object(), [&] { edited_->EndEditing(); });
    }

    const std::vector<Control*> controls = ControlsAbove(GraphicAt(point));
    const auto taker = std::ranges::find_if(
        controls, [](const Control* control) { return control->TakesDrag() && control->AcceptsInput(); });
    // Only the nearest control can be clicked: if it accepts no input, the press does not fall
    // through to one around it. The search for a drag taker does go on outwards.
    pressed_ = !controls.empty() && controls.front()->AcceptsInput() ? controls.front() : nullptr;
    dragTaker_ = taker != controls.end() ? *taker : nullptr;
    pressPoint_ = lastPoint_ = point;
    // The world is dragged only if no control takes the drag.
    onWorld_ = !dragTaker_ && IsOverWorld(point);
    // With no click at stake there is nothing to wait for.
    dragging_ = dragTaker_ && dragTaker_ == pressed_;

    if (pressed_) {
        pressed_->held_ = true;
        Guarded(pressed_->Object(), [&] { pressed_->OnPress(point); });
    }
    // A control in both roles has had its OnPress() already.
    if (dragTaker_ && dragTaker_ != pressed_) {
        Guarded(dragTaker_->Object(), [&] { dragTaker_->OnPress(point); });
    }
}

void PointerRouter::Move(Vec2 point)
{
    // Viewport points are fractions of the picture: on a canvas 1000 units wide, a move of 0.04 is
    // 40 units, beyond the threshold of 30.
    const float travelled = glm::length((point - pressPoint_) * Service<Screen>().CanvasSize());
    if (!dragging_ && (dragTaker_ || onWorld_) && travelled > kDragThreshold) {
        dragging_ = true;
        CancelClick();
    }

    if (dragging_ && dragTaker_ && dragTaker_->AcceptsInput()) {
        // The first step starts from the point of the frame before, not from the press, so the
        // content does not jump by the threshold.
        Guarded(dragTaker_->Object(), [&] { dragTaker_->OnDrag(lastPoint_, point); });
    } else if (pressed_ && point != lastPoint_) {
        // Sliding off the control only lets go of it visibly; sliding back holds it again, and the
        // click is still to be had.
        pressed_->held_ = ControlAt(point) == pressed_.Get();
    }
    lastPoint_ = point;
}

void PointerRouter::Release(Vec2 point)
{
    // Copied because CancelClick() forgets it. The control is thus no longer held when OnClick()
    // runs.
    const Ref<Control> pressed = pressed_;
    CancelClick();
    if (std::exchange(dragging_, false)) {
        if (dragTaker_) {
            dragTaker_->OnDragEnd();
        }
    } else if (pressed && pressed->AcceptsInput() && ControlAt(point) == pressed.Get()) {
        Guarded(pressed->Object(), [&] { pressed->OnClick(); });
    }
    dragTaker_ = nullptr;
    onWorld_ = false;
}

void PointerRouter::CancelClick()
{
    if (pressed_) {
        pressed_->held_ = false;
    }
    pressed_ = nullptr;
}

void PointerRouter::PressBack()
{
    const std::vector<Canvas*> canvases = Service<Canvases>().FrontToBack();
    const auto depth = [&canvases](const Control* control) {
        // Place in the front-to-back list, so a smaller number is nearer the viewer; a canvas not
        // in the list counts as behind the rest.
        return std::ranges::find(canvases, control->Object().FindInParents<Canvas>()) - canvases.begin();
    };
    Control* frontmost = nullptr;
    for (Control* control : World::Current().FindAllActive<Control>()) {
        // Of two on one canvas, the later is drawn over the earlier.
        if (control->answersBack && control->AcceptsInput() && (!frontmost || depth(control) <= depth(frontmost)) &&
            ReachablePointOf(control->Object())) {
            frontmost = control;
        }
    }
    if (frontmost) {
        Guarded(frontmost->Object(), [frontmost] { frontmost->OnClick(); });
    }
}

void PointerRouter::TurnWheel(Vec2 point, float notches)
{
    // Offered from the nearest outwards; a control whose OnWheel() returns false passes it on.
    for (Control* control : ControlsAbove(GraphicAt(point))) {
        if (control->AcceptsInput() && control->OnWheel(notches)) {
            return;
        }
    }
}

} // namespace engine
