#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

/// Gives one energy for every ten minutes on the wall clock, whether or not the game was running.
class Updater_Energy : public engine::Behaviour {
public:
    /// Credits the time since the last credit.
    void UpdateEnergy() const;

    engine::Ref<engine::Label> energyText;

private:
    void OnActivate() override { UpdateEnergy(); }
    void OnFrame() override;
};

/// Writes the whole energy over its limit.
void ShowEnergy(engine::Label& label);

} // namespace game
