#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Where a rectangle lies in its parent's. The anchors are fractions of the parent and span a box, often just a point.
struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The fraction of the rectangle at which the object's origin lies.
    Vec2 pivot{0.5f};
    /// From the same fraction of the anchors' box to the pivot.
    Vec2 position{0};
    /// What the rectangle measures more than the anchors' box.
    Vec2 size{100};

    /// The same rectangle with its origin elsewhere.
    Placement WithPivot(Vec2 newPivot) const
    {
        return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * size, size};
    }
};

/// The rectangle of an interface object, in canvas units. The anchored position is only another view of the object's
/// local position, so either may be set or tweened. A rectangle follows its parent's size at once.
class UiRect final : public Component {
public:
    /// The object's rectangle; one is added if it has none.
    static UiRect& Of(SceneObject& object);

    void Place(const Placement& placement);
    /// Where it lies now, as `Place` takes it.
    Placement Placed() const { return {anchorMin_, anchorMax_, pivot_, AnchoredPosition(), extraSize_}; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return pivot_; }
    /// In the object's own space.
    Rect LocalBounds() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }

private:
    void OnParentChanged(Keep keep) override;

    Rect AnchorBox() const;
    void FollowParent();
    void TellNeighbours() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 extraSize_{100};
    Vec2 size_{100};
    /// The point of the parent's space from which the anchored position counts.
    Vec2 reference_{0};
};

} // namespace engine
