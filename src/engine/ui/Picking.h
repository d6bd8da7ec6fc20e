#pragma once

#include "engine/ui/UiRect.h"

#include <optional>

// What lies where on the screen. Points are in viewport coordinates; nothing here needs a picture to be drawn.
namespace engine {

class Control;
class Graphic;

/// The frontmost graphic that takes taps at that point, or null.
Graphic* GraphicAt(Vec2 point);
/// The controls that are switched on at and above a graphic, the nearest first, as far as its canvas.
std::vector<Control*> ControlsAbove(const Graphic* graphic);
/// The control that a press there reaches, interactable or not, or null.
Control* ControlAt(Vec2 point);

/// Where the middle of the object's rectangle is seen; for an object on no canvas, where the camera sees its origin.
Vec2 ViewportPointOf(const SceneObject& object);
/// The smallest upright box around the object's rectangle.
Rect ViewportBoundsOf(const SceneObject& object);
/// A point of the picture at which a press lands on the object or on something below it: its middle if possible.
/// Nothing if it is covered, clipped away or off the screen.
std::optional<Vec2> ReachablePointOf(const SceneObject& object);
/// The point of an interface object's own space that is seen there.
Vec2 ViewportToLocal(const SceneObject& object, Vec2 point);

} // namespace engine
