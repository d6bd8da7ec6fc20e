#pragma once

#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
enum class Keep;

/// One ability of a scene object, with a switch of its own. It is active while that switch is on and its object is
/// active in the tree. An error thrown by a callback is logged with the object's path, and the game goes on.
class Component : public Tracked {
public:
    /// Not to be called from a constructor.
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    bool IsActive() const { return active_; }
    /// Runs the activation or deactivation inside the call.
    void SetEnabled(bool enabled);

protected:
    /// Runs once, when the object is first active, even if this component is switched off.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Runs after the last deactivation, if the component was ever created.
    virtual void OnDestroy() {}
    /// Runs when the object has been given a parent, also in a dormant tree.
    virtual void OnParentChanged(Keep /*keep*/) {}

private:
    friend class SceneObject;
    friend class Behaviour;

    /// The engine's own bookkeeping, ahead of OnActivate and OnDeactivate.
    virtual void ActiveChanged() {}
    void Create();
    void Refresh();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;
};

} // namespace engine
