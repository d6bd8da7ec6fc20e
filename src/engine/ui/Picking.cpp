/*
 * Finds what lies under a viewport point. GraphicAt() goes through the canvases from front to back
 * and down each tree, with a Projection that takes the point into each object's own space.
 * ControlsAbove() climbs from the graphic found to the controls around it, and ControlAt() takes
 * the nearest. ReachablePointOf() works the other way round: it tries points of an object until a
 * press there would land on it.
 */
#include "engine/ui/Picking.h"

#include "engine/ui/Canvases.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Projection.h"
#include "engine/ui/UiGroup.h"

#include <array>
#include <limits>

namespace engine {
namespace {

Rect BoundsOf(const SceneObject& object)
{
    const auto* rect = object.Find<UiRect>();
    // Without a rectangle, an object counts as a point at its origin.
    return rect ? rect->LocalBounds() : Rect{};
}

// The margin is in the object's own units, so it scales with the object. If the point has no
// counterpart on the object's plane, nothing is covered.
bool Covers(const SceneObject& object, const Projection& projection, Vec2 point, float margin = 0)
{
    const std::optional<Vec2> local = projection.ToLocal(point);
    const Rect bounds = BoundsOf(object);
    return local && Rect{bounds.min - margin, bounds.max + margin}.Contains(*local);
}

bool Hits(const Graphic& graphic, const Projection& projection, Vec2 point)
{
    if (!Covers(graphic.Object(), projection, point, graphic.tapMargin)) {
        return false;
    }
    const Rect bounds = BoundsOf(graphic.Object());
    // The place is passed as a fraction of the rectangle, below 0 or above 1 within the tap
    // margin. The tiny minimum keeps a side of length 0 from dividing by zero.
    return graphic.IsSolidAt((*projection.ToLocal(point) - bounds.min) /
                             glm::max(bounds.Size(), Vec2(std::numeric_limits<float>::min())));
}

Graphic* PickIn(const SceneObject& object, const Projection& projection, Vec2 point)
{
    const auto* group = object.Find<UiGroup>();
    // Either case shuts out the whole subtree: a group that takes no taps, or a clip whose own
    // rectangle misses the point.
    if ((group && !group->takesTaps) || (object.Find<UiClip>() && !Covers(object, projection, point))) {
        return nullptr;
    }
    // Children lie over their parent and later ones over earlier ones, so the search runs
    // backwards and tries the object's own graphic last.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        const SceneObject& child = object.Child(i);
        // A nested canvas is left to its own turn in GraphicAt(); entering it here would ignore
        // its place in the order.
        if (!child.IsActive() || child.Find<Canvas>()) {
            continue;
        }
        if (Graphic* hit = PickIn(child, projection.ForChild(child.LocalMatrix()), point)) {
            return hit;
        }
    }
    auto* graphic = object.Find<Graphic>();
    const bool tappable = graphic && graphic->IsEnabled() && graphic->takesTaps;
    return tappable && Hits(*graphic, projection, point) ? graphic : nullptr;
}

/// Whether a press there lands inside the object and, if that is a control, not on another one inside it.
bool Reaches(Vec2 point, const SceneObject& object)
{
    // Points outside the picture cannot be pressed, whatever lies there.
    const Graphic* hit = kUnitRect.Contains(point) ? GraphicAt(point) : nullptr;
    if (!hit || (&hit->Object() != &object && !hit->Object().IsInside(object))) {
        return false;
    }
    const auto* control = object.Find<Control>();
    // A press on a button inside a control reaches the button, so it does not count for the outer
    // one. A disabled control is treated like a plain object.
    return !control || !control->IsEnabled() || ControlAt(point) == control;
}

} // namespace

Graphic* GraphicAt(Vec2 point)
{
    for (const Canvas* canvas : Service<Canvases>().FrontToBack()) {
        if (Graphic* hit = PickIn(canvas->Object(), Projection::Of(*canvas), point)) {
            return hit;
        }
    }
    return nullptr;
}

std::vector<Control*> ControlsAbove(const Graphic* graphic)
{
    std::vector<Control*> controls;
    for (Ref<SceneObject> object = graphic ? &graphic->Object() : nullptr; object; object = object->Parent()) {
        if (auto* control = object->Find<Control>(); control && control->IsEnabled()) {
            controls.push_back(control);
        }
        // Checked after the control, so that one on the canvas object itself is still included.
        if (object->Find<Canvas>()) {
            break;
        }
    }
    return controls;
}

Control* ControlAt(Vec2 point)
{
    const std::vector<Control*> controls = ControlsAbove(GraphicAt(point));
    return controls.empty() ? nullptr : controls.front();
}

Vec2 ViewportPointOf(const SceneObject& object)
{
    return Projection::Of(object).ToViewport(BoundsOf(object).Center());
}

Rect ViewportBoundsOf(const SceneObject& object)
{
    return Projection::Of(object).ToViewport(BoundsOf(object));
}

std::optional<Vec2> ReachablePointOf(const SceneObject& object)
{
    // The middle is tried first, then the rest of the middle row, then the other rows: 25 points
    // at most.
    constexpr std::array kFractions{0.5f, 0.25f, 0.75f, 0.06f, 0.94f};

    const Projection projection = Projection::Of(object);
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            if (const Vec2 point = projection.ToViewport(BoundsOf(object).At({x, y})); Reaches(point, object)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

Vec2 ViewportToLocal(const SceneObject& object, Vec2 point)
{
    // Falls back to the origin where the point has no counterpart on the object's plane.
    return Projection::Of(object).ToLocal(point).value_or(Vec2(0));
}

} // namespace engine
