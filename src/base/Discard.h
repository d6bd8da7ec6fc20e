#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Destroys the children, and hides them until the frame's end does so: a list that is refilled must not count them.
inline void DiscardChildren(const engine::SceneObject& parent)
{
    for (engine::SceneObject* child : parent.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

} // namespace game
