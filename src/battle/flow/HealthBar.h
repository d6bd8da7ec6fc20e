#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Keeps its object, an enemy's health bar, over that enemy's head. The bar is built as a child of the enemy, and
/// moves to the health bars' canvas on its first frame.
class HealthBar : public engine::Behaviour {
public:
    /// Does nothing before the first frame.
    void RepositionHealthBar() const;
    /// The head that it stands over, from the first frame on.
    const engine::Ref<engine::SceneObject>& Followed() const { return objectToFollow_; }

private:
    void OnFirstFrame() override;
    void OnFrame() override { RepositionHealthBar(); }

    engine::Ref<engine::SceneObject> objectToFollow_;
};

} // namespace game
