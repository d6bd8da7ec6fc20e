/*
 * Throws grenades and sets traps for squad members. A throw is one routine, ThrowGrenade, which
 * waits out the fuse and then deals the blast or the flashbang's stun; a familiar goes through its
 * own attack instead. A trap takes several steps: PlaceTrap notes the start, repeated calls of
 * RunToLocationAnime creep out and back, and WaitForTrapPlacement, between the two ways, sets
 * endCharge to send the member home.
 */
#include "battle/units/Hero_actions.h"

#include "battle/units/Battlefield.h"
#include "battle/units/DummyPos.h"
#include "battle/units/Trigger_trap.h"
#include "battle/units/Zombie_actions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Tween.h"

#include <algorithm>

namespace game {

using namespace units;

namespace {

/// The values of the animation parameter "isCrouchWalk".
enum TrapPose { kUpright, kCreeping, kKneeling };

} // namespace

void Hero_actions::ThrowAnime()
{
    SwitchWeapon(false);
    if (IsFamiliar()) {
        animator->SetTrigger("isGrowl");
        GetAllFamiliarEnemies(1);
    } else {
        animator->SetBool("isFire", false);
        animator->SetTrigger("isThrow");
        StartRoutine(ThrowGrenade());
    }
}

engine::Routine Hero_actions::ThrowGrenade()
{
    constexpr float kBlindThrow = 6;
    constexpr float kWindUpSeconds = 0.45f;
    constexpr float kFuseSeconds = 1;
    constexpr float kRecoverSeconds = 1;

    // Both points are fixed before the wait, so the explosion comes where the enemy stood at the
    // throw, even if it has moved since.
    const engine::Vec2 place = FieldPosition();
    const engine::Vec2 target = currentEnemyScript ? engine::Vec2(currentEnemyScript->Object().LocalPosition())
                                                   : place + engine::Vec2(0, kBlindThrow);
    // The grenade leaves the hand after 0.45 seconds and is given the remaining 0.55 for its
    // flight, so that it lands as the fuse of 1 second runs out.
    engine::Tween(Object(), kWindUpSeconds).OnComplete([=, color = FireColor(*this)] {
        LobGrenade(place, target, kFuseSeconds - kWindUpSeconds, color);
    });
    co_await engine::Seconds(kFuseSeconds);
    isThrow = false;
    if (flashbang) {
        Explode("flashbangExplosion", target);
        GetAllHumanEnemies();
    } else {
        FindTargets(Explode("grenadeExplosion", target));
    }
    co_await engine::Seconds(kRecoverSeconds);
    isThrowing = false;
    FinishItemAction();
}

void Hero_actions::FindTargets(const engine::SceneObject& grenadeExplosion)
{
    constexpr float kSmallestRadius = 2.5f;
    constexpr float kRadiusPerGrenade = 0.5f;
    // A blast is a quarter as easy to dodge as a shot.
    constexpr float kDodgeShare = 0.25f;

    const float full = WithStars(grenadeMultiplier * GrenadePower(accuracy), stars);
    const float radius = kSmallestRadius + grenadeMultiplier * kRadiusPerGrenade;
    for (Zombie_actions* enemy : LivingEnemies()) {
        const float distance = GroundDistance(enemy->Object(), grenadeExplosion);
        if (distance >= radius || enemy->isDead) {
            continue;
        }
        currentEnemyScript = enemy;
        const float dodged = full * (static_cast<float>(enemy->dexterity) * -kDamagePerPoint) * kDodgeShare;
        // Damage falls with distance: a full hit of 30 without dodging stays 30 at the centre and
        // is 30 / 3 = 10 at distance 2. Gum takes back the dodge but not the falloff, and the
        // result is at least 1.
        float hit = (full + dodged) / (distance + 1);
        if (hit <= 1 && GumHelps()) {
            hit = full / (distance + 1);
        }
        enemy->TakeDamage(hit < 1 ? 1 : std::min(hit, full), DamagedBy::Grenade);
    }
}

// The flashbang spares nobody.
void Hero_actions::GetAllHumanEnemies()
{
    constexpr int kTurnsLost = 2;

    for (Zombie_actions* enemy : LivingEnemies()) {
        enemy->isFlashed = true;
        // Overwrites a stun already running and looks at neither distance nor class, unlike
        // GrowlAt.
        enemy->isStunned = kTurnsLost;
        enemy->ShowIcon(StatusIcon::firstStun, true);
        enemy->ShowIcon(StatusIcon::secondStun, true);
        damageAdjustment = 0;
        Battle().enemiesStunned = true;
        enemy->TakeDamage(0, DamagedBy::Stun);
    }
    flashbang = false;
}

void Hero_actions::PlaceTrap()
{
    startChargePos_ = Object().Position();
    Face(Object(), Battle().dummyPos->Position());
    isSettingTrap = true;
}

void Hero_actions::RunToLocationAnime()
{
    constexpr float kCreepPace = 0.75f;
    constexpr float kArmsLength = 2;

    const engine::Vec3 marker = Battle().dummyPos->Position();
    const engine::Vec3 destination = endCharge ? startChargePos_ : marker;
    if (engine::Round(glm::distance(Object().Position(), destination)) >= (endCharge ? 1 : kArmsLength)) {
        animator->SetInt("isCrouchWalk", kCreeping);
        StepToward(destination, runSpeed * kCreepPace);
        return;
    }

    // Stays false while the member kneels, until WaitForTrapPlacement raises it for the way back.
    // Another call at the marker before endCharge is set would start a second placement.
    isSettingTrap = false;
    if (endCharge) {
        animator->SetInt("isCrouchWalk", kUpright);
        Object().SetPosition(startChargePos_);
        Face(Object(), marker);
        isCharge = false;
        endCharge = false;
        EndSkill();
    } else {
        animator->SetInt("isCrouchWalk", kKneeling);
        StartRoutine(WaitForTrapPlacement());
    }
}

engine::Routine Hero_actions::WaitForTrapPlacement()
{
    constexpr float kSettingSeconds = 1.5f;

    co_await engine::Seconds(kSettingSeconds);
    // The cell is read after the wait, so dummyPos must keep its place until then. The trap learns
    // its cell before it is switched on.
    const auto& cell = Battle().dummyPos->Get<DummyPos>();
    auto& trap = TakeEffect("trap").Get<Trigger_trap>();
    trap.sidewaysPos = cell.sidewaysPos;
    trap.currentPos = cell.currentPos;
    trap.Object().SetActive(true);

    isSettingTrap = true;
    endCharge = true;
}

} // namespace game
