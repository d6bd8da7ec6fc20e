/*
 * Stores poses relative to the parent and works out world values on demand. The setters write a
 * local field and call MarkMoved(), which flags the subtree; WorldMatrix() rebuilds a flagged
 * matrix at the next read, ancestors first. Whatever lies under a flagged object must be flagged
 * too: this lets MarkMoved() stop early and lets WorldMatrix() trust an unflagged cache.
 */
#include "engine/scene/SceneObject.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position)
{
    localPosition_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    localScale_ = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const
{
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::WorldScale() const
{
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    // The conjugate serves as the inverse because SetLocalRotation() keeps rotations at unit
    // length.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Mat4 SceneObject::LocalMatrix() const
{
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    return {Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0), Vec4(axes[2] * localScale_.z, 0),
            Vec4(localPosition_, 1)};
}

const Mat4& SceneObject::WorldMatrix() const
{
    if (moved_) {
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
        moved_ = false;
    }
    return worldMatrix_;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const
{
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    const Vec3 scale = glm::mix(localScale_, Vec3(1), glm::equal(localScale_, Vec3(0)));
    // Undoes LocalMatrix() in reverse order: position, rotation, scale. Without rotation, a point
    // at 16 in the parent, with position 10 and scale 2, comes out at 3.
    return glm::conjugate(localRotation_) * (inParent - localPosition_) / scale;
}

void SceneObject::PrefetchPose() const
{
    __builtin_prefetch(children_.data());
    __builtin_prefetch(&localPosition_);
    __builtin_prefetch(&moved_);
}

void SceneObject::MarkMoved()
{
    // Everything under a moved object is marked already.
    if (!std::exchange(moved_, true)) {
        for (const auto& child : children_) {
            child->MarkMoved();
        }
    }
}

} // namespace engine
