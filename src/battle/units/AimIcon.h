#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

namespace game {

/// A pulsing marker of the interface that stays over an object of the battlefield.
class AimIcon : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> objectToFollow;
    int repeater = engine::Tween::kEndless;

    void RepositionHealthBar() const;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override { RepositionHealthBar(); }

    engine::Tween tween_;
};

} // namespace game
