/*
 * Keeps the scene tree in order and tells components when their object comes to life, goes quiet
 * or changes parent. Adopt() and Release() hand over the ownership of a child and count the change
 * in the parent's childrenVersion_. Activity changes in two passes: UpdateActiveFlags() first
 * settles the flags of the whole subtree without calling a component, then RefreshComponents()
 * runs the callbacks, which so find the flags already settled. Destroy() only queues the object
 * with the current World.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

// Callbacks may add children and components while a walk is under way, so the walks here go by index or by copy.
namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject()
{
    // Runs in the body, so before the name, children and components are torn down.
    EndLife();
}

std::string SceneObject::Path() const
{
    // Goes by Parent() rather than parent_, so the name of the hidden isTop_ object never shows: b
    // under a at the top level gives "a/b".
    return Parent() ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool on)
{
    if (on == switchedOn_) {
        return;
    }
    switchedOn_ = on;
    if (parent_) {
        ++parent_->childrenVersion_;
    }
    Refresh();
}

void SceneObject::Destroy()
{
    World::Current().doomed_.emplace_back(this);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition)
{
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(name)));
    child.localPosition_ = localPosition;
    // The child has no components to tell yet, so its parent's activity counts as announced.
    // Attach() brings later components to life one by one.
    child.active_ = child.announcedActive_ = active_;
    return child;
}

Ref<SceneObject> SceneObject::Parent() const
{
    return parent_ && !parent_->isTop_ ? parent_ : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep)
{
    SceneObject& target = parent ? *parent : World::Current().Top();
    // Release() needs a parent_, and a target inside this object would close the tree into a ring
    // that owns itself.
    if (!parent_ || &target == this || target.IsInside(*this)) {
        throw std::logic_error(fmt::format("cannot attach {} to {}", Path(), target.Path()));
    }
    // The world pose has to be read before Release() cuts the link to the old ancestors.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    target.Adopt(Release());
    if (keep == Keep::WorldPose) {
        const Vec3 outer = target.WorldScale();
        SetPosition(position);
        SetRotation(rotation);
        // Divides out the new parent's scale: world scale 6 under an outer scale of 2 gives 3. An
        // axis with outer scale 0 keeps its local scale, as the quotient would be useless.
        SetLocalScale(glm::mix(scale / outer, localScale_, glm::equal(outer, Vec3(0))));
    }
    AnnounceParent(keep);
    // Release() leaves the activity flags alone, so a move from one active parent to another finds
    // no change here and switches nothing off and on.
    Refresh();
}

void SceneObject::AnnounceParent(Keep keep) const
{
    for (const auto& component : components_) {
        component->OnParentChanged(keep);
    }
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    // An object is not inside itself, which is why SetParent() tests for that case separately.
    return parent_ && (parent_ == &ancestor || parent_->IsInside(ancestor));
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return *children_[index];
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children(children_.size());
    std::ranges::transform(children_, children.begin(), [](const auto& child) { return child.get(); });
    return children;
}

void SceneObject::DestroyChildren() const
{
    for (const auto& child : children_) {
        child->Destroy();
    }
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const
{
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return *child;
        }
        // A match below an earlier child wins over a later direct child: with children a and x,
        // where a also holds an x, the result is a's.
        if (Ref<SceneObject> found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const
{
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    const auto self = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (SceneObject* parent = parent_) {
        // Release() clears parent_ and shortens the list, so the parent is kept in a local and the
        // index counts among the remaining siblings: with three children, 5 is clamped to 2, the
        // end. Release() also counts the change.
        std::unique_ptr<SceneObject> self = Release();
        parent_ = parent;
        parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()),
                                 std::move(self));
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, bool enabled)
{
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // A component that was built with enabled_ off stays off, even through Add().
    added.enabled_ = added.enabled_ && enabled;
    added.Refresh();
    return added;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->parent_ = this;
    // The cached world matrices of the child's subtree were worked out under its former parent.
    child->MarkMoved();
    ++childrenVersion_;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Release()
{
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent_->children_.erase(place);
    ++parent_->childrenVersion_;
    parent_ = nullptr;
    return self;
}

void SceneObject::Refresh()
{
    // An ancestor's deactivation may be moving this object out of its tree before the news has reached it.
    if (UpdateActiveFlags() || (announcedActive_ && !active_)) {
        RefreshComponents();
    }
}

bool SceneObject::UpdateActiveFlags()
{
    // Without a parent_ the result is false, so a dormant tree stays inactive whatever its
    // switches say.
    const bool active = switchedOn_ && parent_ && parent_->active_;
    if (active == active_) {
        return false;
    }
    active_ = active;
    // Only going inactive begins a new spell. Switching off and on again therefore still ends the
    // routines started before, as Scheduler::IsLive() compares the numbers.
    spell_ += active ? 0 : 1;
    for (const auto& child : children_) {
        child->UpdateActiveFlags();
    }
    return true;
}

void SceneObject::CreateComponents()
{
    if (!active_) {
        return;
    }
    // The count is taken once: a component added by a callback is refreshed by its own Attach()
    // and needs no visit here.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        components_[i]->Create();
    }
    for (SceneObject* child : Children()) {
        child->CreateComponents();
    }
}

// Calls Create() on all components present before the first Refresh(), and tells an object's
// components before those of its children. A child that is off and was last told so is passed over
// with its subtree.
void SceneObject::RefreshComponents()
{
    announcedActive_ = active_;
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        components_[i]->Create();
    }
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        components_[i]->Refresh();
    }
    for (SceneObject* child : Children()) {
        // A callback above may have switched the child off before its own deactivation came.
        if (child->switchedOn_ || child->announcedActive_) {
            child->RefreshComponents();
        }
    }
}

void SceneObject::Retire()
{
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        // The flag is cleared before the callback, so OnDestroy() runs once at most, and not for a
        // component that was never created.
        if (std::exchange(component.created_, false)) {
            Guarded(*this, [&] { component.OnDestroy(); });
        }
    }
    for (SceneObject* child : Children()) {
        child->Retire();
    }
}

} // namespace engine
