/*
 * Runs one mortar shell from whistle to blast as a routine that starts with each activation,
 * passes the hit to the board, and ends by switching its own object off.
 */
#include "battle/units/Despawn_mortar.h"

#include "board/PuzzleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Tween.h"

namespace game {

void Despawn_mortar::OnActivate()
{
    StartRoutine(FallAndBurst());
}

engine::Routine Despawn_mortar::FallAndBurst()
{
    ps->settings.delay = delayTime;
    sfxSource->Play(soundEffect.front());
    DropBomb();

    co_await engine::Seconds(delayTime);
    ShowBlast(true);
    sfxSource->Play(soundEffect.back());
    PuzzleManager::Instance->FindTargets(Object());

    co_await engine::Seconds(despawnTime);
    PuzzleManager::Instance->MortarLanded();
    ShowBlast(false);
    Object().SetActive(false);
}

void Despawn_mortar::DropBomb() const
{
    constexpr engine::Vec3 kOutOfSight{0, 0, 10};
    constexpr float kFallSeconds = 0.4f;

    bomb->SetLocalPosition(kOutOfSight);
    // The first leg only waits, the second drops the bomb to the local origin. With a delayTime of
    // 2 it appears at 1.6 seconds and vanishes at 2, as the blast goes off, so delayTime has to
    // exceed 0.4.
    engine::Tween(*bomb, delayTime - kFallSeconds)
        .OnComplete([this] { bomb->SetActive(true); })
        .Then(kFallSeconds)
        .MoveLocal({})
        .OnComplete([this] { bomb->SetActive(false); });
}

void Despawn_mortar::ShowBlast(bool shown) const
{
    for (const auto& part : subPs) {
        part->SetActive(shown);
    }
}

} // namespace game
