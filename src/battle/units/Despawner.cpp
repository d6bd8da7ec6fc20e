/*
 * Switches short-lived effects off after a wait. Two of the classes begin the wait when they are
 * activated, the third when HideObject is called.
 */
#include "battle/units/Despawner.h"

#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "board/PuzzleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/ui/Label.h"

namespace game {

void Despawner::OnActivate()
{
    const auto& board = PuzzleManager::Instance;
    if (reviveSystem && board && board->SkillText && !board->SkillText->Object().IsActive()) {
        Object().Get<engine::AudioSource>().Play();
    }
    StartRoutine(SwitchOff());
}

engine::Routine Despawner::SwitchOff()
{
    co_await engine::Seconds(despawnTime);
    // kNobody is -1, which at() would reject, so the slot is looked up only for an effect that
    // belongs to a squad member.
    if (squadHeroNumber != kNobody) {
        units::Battle().squadMemberScript.at(squadHeroNumber)->effectOn = false;
    }
    Object().SetActive(false);
}

void Despawn_muzzleFlash::OnActivate()
{
    constexpr float kSmallest = 0.8f;

    engine::Random& random = engine::DecorationRandom();
    // The upper bound is exclusive: three flashes give an index from 0 to 2. The list must not be
    // empty.
    const auto& flash = muzzleflash.at(random.Int(0, static_cast<int>(muzzleflash.size())));
    Object().SetLocalScale({random.Float(kSmallest, 1), 1, random.Float(kSmallest, 1)});
    StartRoutine(SwitchOff(flash));
}

engine::Routine Despawn_muzzleFlash::SwitchOff(engine::Ref<engine::SceneObject> flash)
{
    // Longer than a frame at 30 frames a second, so that the flash of every shot is drawn in full at least once.
    constexpr float kSeconds = 0.05f;

    flash->SetActive(true);
    co_await engine::Seconds(kSeconds);
    flash->SetActive(false);
    Object().SetActive(false);
}

void HidePooledObject::HideObject()
{
    constexpr float kSeconds = 2;
    CallAfter(kSeconds, [this] { Deactivate(); });
}

void HidePooledObject::Deactivate()
{
    // Each call to HideObject queues its own Deactivate. The first to run drops the others, so a
    // leftover one can't switch the object off again after it has been reused.
    CancelCalls();
    Object().SetActive(false);
}

} // namespace game
