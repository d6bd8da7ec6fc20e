/*
 * Ties dust, sound, readiness and camera shake to the moments when an enemy's animator enters or
 * leaves two states. Each component registers its callbacks once, in OnCreate, and the animator
 * drives the rest. Both end in ShowRing, which picks the ring for the kind of ground and uses the
 * presence of a clip to tell a landing from a breakthrough.
 */
#include "battle/units/StateHooks.h"

#include "battle/units/Action_PoolManager.h"
#include "battle/units/Battlefield.h"
#include "battle/units/CameraShake.h"
#include "battle/units/Zombie_actions.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"

namespace game {

using namespace units;

namespace {

/// The child of a ring that throws up clods.
constexpr int kDebris = 0;

// Paved places give smoke and the others dust, so a location type that is not listed here counts
// as bare ground.
std::string_view RingTag()
{
    using enum LocationTypeName;
    const LocationTypeName place = Battle().missionDetails->locationType;
    const bool isPaved = place == highway || place == barracks || place == industry || place == town || place == lab;
    return isPaved ? "smokeRing" : "dustRing";
}

/// Without a clip it is the ring of an enemy that breaks through the ground.
void ShowRing(const engine::SceneObject& enemy, float scale, const engine::AudioClip& landing = {})
{
    engine::SceneObject& ring = PlaceEffect(RingTag(), {engine::Vec2(enemy.LocalPosition()), 0});
    ring.SetLocalScale(scale);
    auto& sound = ring.Get<engine::AudioSource>();
    // The clip, the sound's switch and the clods are set on each call, on or off, so that nothing
    // is left over if the ring was used before. They are settled before the ring is activated.
    sound.clip = landing;
    sound.SetEnabled(static_cast<bool>(landing));
    ring.Child(kDebris).SetActive(!landing);
    ring.SetActive(true);
}

} // namespace

void End_emerge::OnCreate()
{
    engine::Animator::Hook& hook = Object().Get<engine::Animator>().StateHook("End_emerge");
    hook.onEnter.Add([this] { BreakGround(); });
    // Readiness waits for the exit from the state, so the enemy does not count as ready while it
    // is still climbing.
    hook.onExit.Add([this] { Object().Get<Zombie_actions>().isReady = true; });
}

void End_emerge::BreakGround() const
{
    constexpr float kPileZ = -0.1f;

    // The random spin keeps the piles from looking alike, and kPileZ holds them off the plane z =
    // 0 in which the ring lies.
    const auto spin = static_cast<float>(engine::DecorationRandom().Int(0, 360));
    PlaceEffect("dirt_pile", {engine::Vec2(Object().LocalPosition()), kPileZ}, {kEffectTilt, 0, spin}).SetActive(true);
    ShowRing(Object(), 1);
}

void End_jump::OnCreate()
{
    Object().Get<engine::Animator>().StateHook("End_jump").onExit.Add([this] {
        // An enemy may leave the state after it has been switched off, and then it must raise no
        // dust.
        if (Object().IsActive()) {
            Land();
        }
    });
}

void End_jump::Land() const
{
    constexpr float kLightRingScale = 0.5f;

    auto& shake = engine::Camera::Main()->Object().Get<CameraShake>();
    if (const auto& stomper = Battle().currentStomper) {
        // The shake is told whose landing it is before it is enabled.
        shake.enemyJumperScript = stomper->Get<Zombie_actions>();
        shake.SetEnabled(true);
    }
    const auto& [heavy, light] = Action_PoolManager::SharedInstance->audioClip;
    // This asks whether the shake is running, not whether there is a stomper, so an enemy that
    // lands while an earlier shake goes on also gets the full ring and the heavy sound.
    if (shake.IsEnabled()) {
        ShowRing(Object(), 1, heavy);
    } else {
        ShowRing(Object(), kLightRingScale, light);
    }
}

} // namespace game
