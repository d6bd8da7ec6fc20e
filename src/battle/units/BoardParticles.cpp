/*
 * Runs the sparks and bursts that the board gives off, each of which switches its object off after
 * deactivateTime. A burst with a bonus takes further sparks from the pool and aims them at its
 * targets. The homing sparks are steered by hand in each frame and pay their amount into the
 * attractor through Credit, which both arrival and switching off call.
 */
#include "battle/units/BoardParticles.h"

#include "base/AttractorScript.h"
#include "board/PuzzleManager.h"
#include "board/Puzzle_PoolManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace game {
namespace {

engine::Routine SwitchOffAfter(engine::Ref<engine::SceneObject> effect, float seconds)
{
    co_await engine::Seconds(seconds);
    effect->SetActive(false);
}

} // namespace

void ParticleActionsMoving::OnActivate()
{
    auto& sparks = Object().Get<engine::ParticleSystem>();
    sparks.settings.velocity = {target, 0};
    sparks.Play();
    StartRoutine(SwitchOffAfter(Object(), deactivateTime));
}

void ParticleActionsStatic::OnActivate()
{
    if (bonus != BonusType::tile) {
        SendMortarParticles();
    }
    StartRoutine(SwitchOffAfter(Object(), deactivateTime));
}

void ParticleActionsStatic::SendMortarParticles() const
{
    for (const engine::Vec2& target : targets) {
        engine::SceneObject& sparks = *Puzzle_PoolManager::SharedInstance->GetPooledObject("mortar_gunner");
        sparks.Get<engine::ParticleSystem>().settings.color = PuzzleManager::Instance->classColors.at(activeHeroClass);
        sparks.SetPosition(Object().Position());
        auto& flight = sparks.Get<ParticleActionsMoving>();
        // Target and colour must be set before the object is switched on, because OnActivate turns
        // the target into the velocity and starts the sparks.
        flight.target = target;
        flight.SetEnabled(true);
        sparks.SetActive(true);
    }
}

void ParticleMiscMoving::OnActivate()
{
    reachedTarget = false;
    StartRoutine(SwitchOffAfter(Object(), deactivateTime));
}

void ParticleMiscMoving::OnDeactivate()
{
    // Nothing is credited while the scene is being unloaded, when the bar may be going too.
    if (!engine::World::Current().IsUnloading()) {
        Credit();
    }
}

// Each spark gets to the icon just as its life ends.
void ParticleMiscMoving::OnAfterFrame()
{
    constexpr float kArrivalSquared = 0.2f;

    const engine::Vec3 icon = _attractorScript->attractorIcon->Position();
    bool arrived = false;
    for (engine::Particle& spark : Object().Get<engine::ParticleSystem>().Particles()) {
        // The share of the remaining gap grows as life runs out: with 0.5 seconds left, a frame of
        // 0.1 covers a fifth. In the last frame it is 1, which lands the spark on the icon and
        // avoids dividing by zero.
        const float share =
            spark.remainingLifetime > engine::FrameTime() ? engine::FrameTime() / spark.remainingLifetime : 1;
        spark.position = glm::mix(spark.position, icon, share);
        const engine::Vec3 gap = icon - spark.position;
        // Compared squared, so a spark counts as arrived within about 0.45 units.
        arrived = arrived || glm::dot(gap, gap) < kArrivalSquared;
    }
    if (arrived) {
        Credit();
    }
}

void ParticleMiscMoving::Credit()
{
    // The flag is set as it is tested, so later calls in the same showing pay nothing. OnActivate
    // clears it for the next one.
    if (!std::exchange(reachedTarget, true) && _attractorScript) {
        _attractorScript->UpdateValue(_attractorMultiplier);
    }
}

} // namespace game
