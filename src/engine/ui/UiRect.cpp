/*
 * Keeps a rectangle's size and position in step with its parent's. Each rectangle stores its
 * anchors and the size it adds to their box; FollowParent works out the rest again and, if the
 * size changed, TellNeighbours passes that on to the children, so a change runs down the tree
 * until sizes stay the same.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Layout.h"

namespace engine {

UiRect& UiRect::Of(SceneObject& object)
{
    if (auto* rect = object.Find<UiRect>()) {
        return *rect;
    }
    auto& rect = object.Add<UiRect>();
    rect.reference_ = rect.AnchorBox().At(rect.pivot_);
    return rect;
}

void UiRect::Place(const Placement& placement)
{
    anchorMin_ = placement.anchorMin;
    anchorMax_ = placement.anchorMax;
    pivot_ = placement.pivot;
    extraSize_ = placement.size;

    const Rect anchors = AnchorBox();
    reference_ = anchors.At(pivot_);
    size_ = anchors.Size() + extraSize_;
    SetAnchoredPosition(placement.position);
    TellNeighbours();
}

Vec2 UiRect::AnchoredPosition() const
{
    return Vec2(Object().LocalPosition()) - reference_;
}

void UiRect::SetAnchoredPosition(Vec2 position)
{
    Object().SetLocalPosition(Vec3(reference_ + position, Object().LocalPosition().z));
}

void UiRect::SetSize(Vec2 size)
{
    if (size != size_) {
        // Only the difference from the anchors' box is stored. If that box is 300 wide, a size of
        // 280 stores -20, and when the box grows to 400 the rectangle becomes 380.
        extraSize_ = size - AnchorBox().Size();
        size_ = size;
        TellNeighbours();
    }
}

void UiRect::OnParentChanged(Keep keep)
{
    if (keep == Keep::WorldPose) {
        // Moving the reference first leaves the local position alone and lets the anchored
        // position change; otherwise FollowParent keeps the anchored position and moves the
        // object.
        reference_ = AnchorBox().At(pivot_);
    }
    FollowParent();
}

Rect UiRect::AnchorBox() const
{
    const Ref<SceneObject> parent = Object().Parent();
    const UiRect* parentRect = parent ? parent->Find<UiRect>() : nullptr;
    const Rect room = parentRect ? parentRect->LocalBounds() : Rect{};
    return {room.At(anchorMin_), room.At(anchorMax_)};
}

void UiRect::FollowParent()
{
    const Rect anchors = AnchorBox();
    if (const Vec2 reference = anchors.At(pivot_); reference != reference_) {
        // Must be read before reference_ changes, as it is computed from it.
        const Vec2 position = AnchoredPosition();
        reference_ = reference;
        SetAnchoredPosition(position);
    }
    if (const Vec2 size = anchors.Size() + extraSize_; size != size_) {
        size_ = size;
        TellNeighbours();
    }
}

void UiRect::TellNeighbours() const
{
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->Find<UiRect>()) {
            rect->FollowParent();
        }
    }
    for (const SceneObject* object : {&Object(), Object().Parent().Get()}) {
        if (Layout* layout = object ? object->Find<Layout>() : nullptr) {
            layout->MarkDirty();
        }
    }
}

} // namespace engine
