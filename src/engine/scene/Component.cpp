/*
 * Works out whether a component is active from its own switch and its object's state, and runs the
 * callbacks when that changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (created_) {
        Refresh();
    }
}

void Component::Create()
{
    if (!created_ && object_->IsActive()) {
        created_ = true;
        Guarded(*object_, [this] { OnCreate(); });
    }
}

void Component::Refresh()
{
    Create();
    const bool active = enabled_ && object_->IsActive();
    if (active == active_) {
        return;
    }
    // Stored before the callbacks, so that IsActive() already gives the new state inside them.
    active_ = active;
    ActiveChanged();
    Guarded(*object_, [&] { active ? OnActivate() : OnDeactivate(); });
}

} // namespace engine
