#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Hides what is open and forgets it.
inline void CloseOpenOne(engine::Ref<engine::SceneObject>& open)
{
    if (const auto closing = std::exchange(open, nullptr)) {
        closing->SetActive(false);
    }
}

/// A screen keeps one pop-up, or one menu, open at a time. Asking for the open one closes it.
inline void ToggleOpenOne(engine::Ref<engine::SceneObject>& open, engine::SceneObject& wanted)
{
    const bool wasOpen = open == &wanted && wanted.IsSwitchedOn();
    CloseOpenOne(open);
    if (!wasOpen) {
        wanted.SetActive(true);
        open = wanted;
    }
}

} // namespace game
