#pragma once

#include "engine/scene/Behaviour.h"

#include <array>

namespace game {

/// A pooled bear trap on one cell. It snaps shut on the enemy that stops there, and opens again when that one dies.
class Trigger_trap : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::SceneObject>, 2> teeth;
    /// The lane and the row.
    int sidewaysPos = 0;
    float currentPos = 0;

    /// `trapX` moves it beside the lane, to where the enemy's leg is.
    void ResetTrap(float trapX) const;
    void TriggerTrap(float trapX) const;

private:
    void OnActivate() override;
    void Place(float trapX, float bite) const;
};

} // namespace game
