#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Puts a pop-up in its place whenever it opens.
class PopUpAnime : public engine::Behaviour {
public:
    float posX = 0;
    float posY = 0;
    /// Switched off when the pop-up closes.
    engine::Ref<engine::SceneObject> specialActivate;

    void ActivateObject() const { specialActivate->SetActive(true); }

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace game
