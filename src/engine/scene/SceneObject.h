#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// What an object keeps when it gets a new parent.
enum class Keep { LocalPose, WorldPose };

/// A node of the scene tree: a name, a tag, a pose, ordered children and components. A parent owns its children.
///
/// A tree that a scene or template function is still building is dormant: nothing in it is active and no callback
/// runs, so fields can be filled in any order. What is added to a live, active object comes to life inside the call.
class SceneObject final : public Tracked {
public:
    /// Makes a dormant root. Objects of the running game come from AddChild() and from templates.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// The names from the top level down to this object, joined by "/".
    std::string Path() const;

    /// The object's own switch.
    bool IsSwitchedOn() const { return switchedOn_; }
    /// Whether it and all its ancestors are switched on, in a live scene.
    bool IsActive() const { return active_; }
    void SetActive(bool on);
    /// Takes effect at the end of the frame.
    void Destroy();

    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    /// Empty at the top level.
    Ref<SceneObject> Parent() const;
    /// Appends this object to `parent`'s children; null means the top level.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::LocalPose);
    bool IsInside(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws for a bad index.
    SceneObject& Child(int index) const;
    /// The children as they are now, so the tree may be changed while looping over them.
    std::vector<SceneObject*> Children() const;
    void DestroyChildren() const;
    Ref<SceneObject> FindChild(std::string_view name) const;
    /// The first match, depth first.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// Counts up whenever a child is added, removed, reordered or switched.
    unsigned ChildrenVersion() const { return childrenVersion_; }

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), true));
    }
    template <class T, class... Args>
    T& AddDisabled(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), false));
    }
    /// The first component of that type, or null. All look-ups include what is switched off.
    template <class T>
    T* Find() const;
    /// Like Find(), but throws when there is none.
    template <class T>
    T& Get() const
    {
        return *Ref<T>(Find<T>());
    }
    /// These three start with the object itself.
    template <class T>
    T* FindInParents() const;
    template <class T>
    T* FindInChildren() const;
    template <class T>
    std::vector<T*> FindAllInChildren() const;

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation_); }
    void SetLocalPosition(Vec3 position);
    /// The rotation is normalised.
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Turns the object about its own axes.
    void Turn(Vec3 degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales down the tree; exact unless a non-uniform scale lies above a rotation.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const;
    /// Tells the processor that the pose is about to be set.
    void PrefetchPose() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis scaled to zero counts as unscaled.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class World;
    friend class Scheduler;

    Component& Attach(std::unique_ptr<Component> component, bool enabled);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Release();
    void AnnounceParent(Keep keep) const;
    void MarkMoved();

    /// Brings the subtree's activity into line with its switches and runs the callbacks.
    void Refresh();
    bool UpdateActiveFlags();
    void CreateComponents();
    void RefreshComponents();
    /// Says goodbye to a subtree that is already inactive.
    void Retire();

    template <class T>
    void Collect(std::vector<T*>& found) const;

    std::string name_;
    std::string tag_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    unsigned childrenVersion_ = 0;

    bool switchedOn_ = true;
    bool active_ = false;
    /// What its components were last told.
    bool announcedActive_ = false;
    bool isTop_ = false;
    /// Counts the times it went inactive; a routine belongs to one such spell of activity.
    unsigned spell_ = 0;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable bool moved_ = true;
    mutable Mat4 worldMatrix_{1};
};

template <class T>
T* SceneObject::Find() const
{
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindInParents() const
{
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindInParents<T>();
}

template <class T>
T* SceneObject::FindInChildren() const
{
    T* found = Find<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
        found = (*child)->FindInChildren<T>();
    }
    return found;
}

template <class T>
std::vector<T*> SceneObject::FindAllInChildren() const
{
    std::vector<T*> found;
    Collect(found);
    return found;
}

template <class T>
void SceneObject::Collect(std::vector<T*>& found) const
{
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    for (const auto& child : children_) {
        child->Collect(found);
    }
}

} // namespace engine
