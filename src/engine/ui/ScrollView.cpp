/*
 * Moves the content's local position within the range that Travel allows. Drags, the wheel, Reveal
 * and SetPosition end in MoveContentTo, which clamps; Settle calls it again to add the fling's
 * coasting and to pull back content that was put elsewhere. The position counts against the view:
 * it falls as the view nears the top or the right end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Layouts.h"
#include "engine/ui/Picking.h"

namespace engine {
namespace {

constexpr float kSpeedKept = 0.06f;
constexpr float kSlowestSpeed = 20;
constexpr float kUnitsPerNotch = 200;
constexpr float kShortestThumb = 0.08f;

} // namespace

ScrollView::ScrollView() : fling_(kSpeedKept, kSlowestSpeed)
{
    sinks = false;
    greys = false;
}

UiRect& ScrollView::Viewport() const
{
    return UiRect::Of(*content->Object().Parent());
}

void ScrollView::Reveal(SceneObject& item)
{
    LayOutNow(Object());
    const Rect seen = ViewportBoundsOf(item);
    const SceneObject& window = Viewport().Object();
    const Rect bounds = Viewport().LocalBounds();
    // The first term is positive where the item sticks out at the left or bottom, the second
    // negative where it does at the right or top. With a window from 0 to 100 and an item from 90
    // to 120, the shift is -20.
    const Vec2 shift = glm::max(bounds.min - ViewportToLocal(window, seen.min), 0.0f) +
                       glm::min(bounds.max - ViewportToLocal(window, seen.max), 0.0f);
    fling_.Stop();
    MoveContentTo(Vec2(content->Object().LocalPosition()) + shift);
}

void ScrollView::OnActivate()
{
    Service<Layouts>().scrollViews.Add(*this);
}

void ScrollView::OnDeactivate()
{
    Service<Layouts>().scrollViews.Remove(*this);
    fling_.Stop();
    dragged_ = false;
}

void ScrollView::OnDrag(Vec2 from, Vec2 to)
{
    const SceneObject& window = Viewport().Object();
    // The flags count as 1 or 0, so a direction that is switched off neither moves the content nor
    // feeds the fling.
    const Vec2 step = (ViewportToLocal(window, to) - ViewportToLocal(window, from)) * Vec2(horizontal, vertical);
    MoveContentTo(Vec2(content->Object().LocalPosition()) + step);
    fling_.Follow(step);
    dragged_ = true;
}

bool ScrollView::OnWheel(float notches)
{
    if (!TakesDrag()) {
        return false;
    }
    const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(1, 0);
    fling_.Stop();
    MoveContentTo(Vec2(content->Object().LocalPosition()) + direction * notches * kUnitsPerNotch);
    return true;
}

void ScrollView::Settle()
{
    if (!content) {
        return;
    }
    MoveContentTo(Vec2(content->Object().LocalPosition()) + (dragged_ ? Vec2(0) : fling_.Coast()));
    if (thumb) {
        PlaceThumb();
    }
}

Rect ScrollView::Travel() const
{
    const Rect window = Viewport().LocalBounds();
    const Rect bounds = content->LocalBounds();
    const Vec2 spare = glm::max(window.Size() - bounds.Size(), 0.0f);
    // Content that is smaller than the window stands at its top left.
    const Vec2 highest = window.min - bounds.min + Vec2(0, spare.y);
    // A window from -50 to 50 and content from -150 to 150 give 100 as the highest, where the
    // bottom edges meet, and -100 as the lowest, where the top edges meet.
    return {highest - glm::max(bounds.Size() - window.Size(), 0.0f), highest};
}

void ScrollView::MoveContentTo(Vec2 position)
{
    const Rect travel = Travel();
    const Vec3 before = content->Object().LocalPosition();
    const Vec3 after(glm::clamp(position, travel.min, travel.max), before.z);
    if (after != before) {
        content->Object().SetLocalPosition(after);
    }
}

void ScrollView::PlaceThumb() const
{
    const int axis = vertical ? 1 : 0;
    const float share = Viewport().Size()[axis] / content->Size()[axis];
    thumb->Object().SetActive(share < 1);
    if (share < 1) {
        // A window of 300 over content of 1200 gives a length of 0.25; at position 0.5 the anchors
        // then run from 0.375 to 0.625.
        const float length = std::max(share, kShortestThumb);
        Placement place{.anchorMin = Vec2(0), .anchorMax = Vec2(1), .size = Vec2(0)};
        place.anchorMin[axis] = PositionAlong(axis) * (1 - length);
        place.anchorMax[axis] = place.anchorMin[axis] + length;
        thumb->Place(place);
    }
}

float ScrollView::PositionAlong(int axis) const
{
    const Rect travel = Travel();
    const float length = travel.Size()[axis];
    return length > 0 ? (travel.max[axis] - content->Object().LocalPosition()[axis]) / length : 0;
}

void ScrollView::SetPosition(int axis, float position)
{
    LayOutNow(content->Object());
    Vec2 target = content->Object().LocalPosition();
    // Position 1 is the low end of the travel, hence the reversal; the other axis keeps its
    // coordinate.
    target[axis] = Travel().At(Vec2(1 - position))[axis];
    fling_.Stop();
    MoveContentTo(target);
}

} // namespace engine
