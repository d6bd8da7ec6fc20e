/*
 * Once switched on, it flies the camera from its battle position along a bent path, to a stop that
 * depends on whether the battle has an ammo crate. With a crate, arrival enables the crate's loot
 * script. Without one, the bunker door slides away while the camera flies on through it, and the
 * end of that second flight sets up the laboratory battle and fades to it. Each step starts from
 * the completion of the tween before it.
 */
#include "battle/flow/ZoomInCamera.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/AmmoCrateLoot.h"
#include "battle/flow/SceneSetter.h"
#include "core/Campaign.h"
#include "core/DefaultGameValues.h"
#include "core/SceneFader.h"
#include "core/Sound.h"
#include "engine/scene/Tween.h"
#include "missions/GameMissions.h"
#include "missions/layouts/MissionWaves.h"

namespace game {
namespace {

constexpr engine::Vec3 kBend{0, 7, 0};
constexpr engine::Vec3 kAtNearCrate{0, 14.5f, 13};
constexpr engine::Vec3 kAtFarCrate{0, 16, 13.5f};
constexpr engine::Vec3 kAtBunker{0, 16, 8.5f};
constexpr engine::Vec3 kInDoorway{0, 18, 15};
constexpr float kFlightSeconds = 1.25f;
constexpr float kEntrySeconds = 0.5f;

constexpr engine::Vec3 kDoorSlide{0, 0, -20};
constexpr float kDoorSeconds = 0.4f;

engine::Vec3 Destination(const ActionManager& battle)
{
    if (!battle.ammoCrate) {
        return kAtBunker;
    }
    // Odd waves take the near stop and even ones the far stop, so wave 3 ends at kAtNearCrate.
    return battle.currentWave % 2 == 1 ? kAtNearCrate : kAtFarCrate;
}

} // namespace

void ZoomInCamera::OnActivate()
{
    engine::Tween(Object(), kFlightSeconds)
        .Path({kHome, kBend, Destination(*ActionManager::Instance)})
        .OnComplete([this] { Arrive(); });
}

void ZoomInCamera::Arrive()
{
    if (const auto& crate = ActionManager::Instance->ammoCrate) {
        crate->Get<AmmoCrateLoot>().SetEnabled(true);
    } else {
        FlyThroughDoor();
    }
    SetEnabled(false);
}

void ZoomInCamera::FlyThroughDoor()
{
    PlaySound(Sound::LabDoor);
    engine::Tween(ActionManager::Instance->bossProp->Child(SceneSetter::kBunkerDoor), kDoorSeconds)
        .MoveLocalBy(kDoorSlide);
    // Both tweens start together, and the door is done after 0.4 of the camera's 0.5 seconds. The
    // path begins where the first flight ended, so the view does not jump.
    engine::Tween(Object(), kEntrySeconds).Path({kAtBunker, kInDoorway}).OnComplete(EnterLab);
}

/// The laboratory is a battle of its own, but the current mission stays the bunker's.
void ZoomInCamera::EnterLab()
{
    const int mission = Values().currentMission;
    if (mission >= 1 && mission <= kLastMission) {
        // Read before GenerateMission, so that the sum below covers both battles: 30 above ground
        // and 12 in the laboratory give 42.
        const int enemiesAboveGround = Values().missionEnemies;
        GenerateMission(kLabOffset + mission);
        Values().missionEnemies = enemiesAboveGround + Values().gameMissions->EnemyCount();
    }
    Values().inLab = true;
    ActionManager::Instance->sceneFader->FadeTo(SceneName::MissionScene);
}

} // namespace game
