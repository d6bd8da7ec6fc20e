/*
 * Poses the trap afresh from its cell on each change, through Place, so open and shut differ only
 * in the bite angle and the sound. The cell must be set before activation, which already reads it.
 */
#include "battle/units/Trigger_trap.h"

#include "battle/units/Battlefield.h"
#include "engine/audio/AudioSource.h"

namespace game {

void Trigger_trap::OnActivate()
{
    constexpr float kSkew = 130;

    Object().SetLocalEuler({0, 0, kSkew});
    ResetTrap(0);
}

void Trigger_trap::ResetTrap(float trapX) const
{
    Place(trapX, 0);
}

void Trigger_trap::TriggerTrap(float trapX) const
{
    constexpr float kShutDegrees = 65;

    Place(trapX, kShutDegrees);
    Object().Get<engine::AudioSource>().Play();
}

void Trigger_trap::Place(float trapX, float bite) const
{
    constexpr engine::Vec3 kBeforeTheFeet{0, -0.45f, -0.05f};
    constexpr float kFlat = 180;

    const engine::Vec3 cell =
        field::CellPosition(static_cast<float>(sidewaysPos), currentPos, units::Battle().currentWave);
    Object().SetLocalPosition(cell + kBeforeTheFeet + engine::kRight * trapX);
    // The teeth turn in opposite directions from 180 degrees: open, both stand at 180; shut, at
    // 115 and 245. Absolute angles keep repeated calls from adding up.
    teeth.front()->SetLocalEuler({kFlat - bite, 0, 0});
    teeth.back()->SetLocalEuler({kFlat + bite, 0, 0});
}

} // namespace game
