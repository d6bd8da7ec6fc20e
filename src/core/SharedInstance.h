#pragma once

#include "engine/scene/World.h"

namespace game {

/// Makes `self` the one of its kind and keeps its tree across scenes. A latecomer destroys its own object instead.
template <class T>
bool BecomeSharedInstance(T& self)
{
    if (T::Instance && T::Instance.Get() != &self) {
        self.SetEnabled(false);
        self.Object().Destroy();
        return false;
    }
    T::Instance = &self;
    engine::Ref<engine::SceneObject> top = self.Object();
    while (top->Parent()) {
        top = top->Parent();
    }
    engine::World::Current().KeepAcrossScenes(*top);
    return true;
}

} // namespace game
