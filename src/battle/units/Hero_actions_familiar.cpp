/*
 * Plays a familiar's attacks: a bite or a growl, a pounce in place of a grenade, and a charge as
 * its skill. The first three end in GetAllFamiliarEnemies, which chooses between them by
 * isThrowing, currentEnemy and enemyOutOfReach. A charge begins in StartCharge, advances with
 * repeated calls of ChargeAnime and closes in EndCharge. Meanwhile startChargePos_ keeps the way
 * home, and endCharge tells the way back from the way out.
 */
#include "battle/units/Hero_actions.h"

#include "battle/flow/Dice.h"
#include "battle/units/Battlefield.h"
#include "battle/units/ShootScript.h"
#include "battle/units/Zombie_actions.h"
#include "core/Constants.h"
#include "core/EnemyClassName.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace game {

using namespace units;

namespace {

constexpr int kBiteSound = ShootScript::kShotSound;
constexpr int kGrowlSound = ShootScript::kTailSound;

/// The enemy that a run toward `target` would meet first.
Zombie_actions& FirstInTheWay(const engine::SceneObject& runner, Zombie_actions& target)
{
    constexpr engine::Vec3 kOffTheGround{0, 0, -0.1f};

    const engine::Vec3 way = target.Object().Position() - runner.Position();
    const auto hit =
        engine::Service<engine::Physics>().Raycast({runner.Position() + kOffTheGround, engine::Normalized(way)});
    auto* enemy = hit ? hit->object->Find<Zombie_actions>() : nullptr;
    return enemy ? *enemy : target;
}

void ShowGrowl(const engine::SceneObject& familiar, float reach)
{
    constexpr float kMuzzleHeight = 1.1f;

    engine::SceneObject& rings = TakeEffect("growl");
    rings.SetPosition(familiar.ToWorld({0, kMuzzleHeight, reach}));
    rings.SetRotation(familiar.Rotation());
    rings.SetActive(true);
}

/// Jaws snap shut on the bitten enemy, so that it is plain whom the familiar attacks.
void ShowBite(const Zombie_actions& enemy)
{
    engine::SceneObject& jaws = PlaceEffect("bite", {});
    jaws.SetPosition(enemy.aim->Position());
    jaws.SetActive(true);
}

} // namespace

// A familiar bites what stands next to it. With nothing in reach it growls, which stuns every enemy.
void Hero_actions::AttackAnime()
{
    SwitchWeapon(true);
    enemyOutOfReach = IsTargetOutOfReach();
    // The count is taken and fireTime zeroed in one step, so a delayed bite gets its shots as an
    // argument.
    const float shots = std::exchange(fireTime, 0.0f);
    if (enemyOutOfReach) {
        animator->SetBool("isAttackGrowl", true);
        GetAllFamiliarEnemies(shots);
    } else {
        isAttack = true;
        animator->SetBool("isAttack", true);
        StartRoutine(WaitForAttackCompletion(Constants::familiarAttackWait.at(prefabNum), shots));
    }
}

// The target is checked again after the wait: if currentEnemy has gone by then,
// GetAllFamiliarEnemies growls instead of biting.
engine::Routine Hero_actions::WaitForAttackCompletion(float waitTime, float shots)
{
    co_await engine::Seconds(waitTime);
    GetAllFamiliarEnemies(shots);
    isAttack = false;
}

// A pounce wins over a growl, and a growl over a bite. The first two reach all living enemies, a
// bite just the current one. damageMultiplier counts for the bite alone: 3 with a damage of 10
// gives a base of 3 * 0.33 * 10 = 9.9.
void Hero_actions::GetAllFamiliarEnemies(float damageMultiplier)
{
    constexpr float kSharePerTile = 0.33f;

    const bool growls = !currentEnemy || enemyOutOfReach;
    if (isThrowing || growls) {
        ShowGrowl(Object(), frontY);
    }
    int sound = kBiteSound;
    for (Zombie_actions* enemy : LivingEnemies()) {
        if (isThrowing) {
            PounceOn(*enemy);
        } else if (growls) {
            GrowlAt(*enemy);
            sound = kGrowlSound;
        } else if (currentEnemy == &enemy->Object()) {
            damageAdjustment = BiteDamage(damageMultiplier * kSharePerTile * damage, *enemy);
            enemy->TakeDamage(damageAdjustment, DamagedBy::Bite);
            ShowBite(*enemy);
        }
    }
    if (!audioData->IsPlaying() && !isThrowing) {
        PlayOnce(*audioData, weaponScript->audioClip.at(sound));
    }
    isThrow = false;
    isThrowing = false;
}

void Hero_actions::GrowlAt(Zombie_actions& enemy)
{
    // An enemy already stunned keeps its count, so growls do not add up, and the overlord is
    // immune. Both still get the TakeDamage call with 0.
    if (enemy.isStunned == 0 && !enemy.Is(EnemyClassName::zombieOverlord)) {
        enemy.isStunned = 1;
        enemy.StayInCell();
        enemy.ShowIcon(StatusIcon::firstStun, true);
        Battle().enemiesStunned = true;
    }
    damageAdjustment = 0;
    enemy.TakeDamage(0, DamagedBy::Stun);
}

// What a familiar does in place of throwing a grenade.
void Hero_actions::PounceOn(Zombie_actions& enemy)
{
    constexpr float kSharePerGrenade = 0.25f;

    const float base = damage * kSharePerGrenade * grenadeMultiplier;
    float hit = RoundToTenth(AgainstDexterity(base, accuracy, enemy.dexterity));
    // Gum is asked for only when nothing is left of the hit, and then brings back the base: 20 for
    // a damage of 40 and a grenadeMultiplier of 2. Without it a pounce may do 0, while BiteDamage
    // gives at least 1.
    if (hit <= 0 && GumHelps()) {
        hit = engine::Round(base);
    }
    damageAdjustment = std::max(WithStars(hit, stars), 0.0f);
    enemy.TakeDamage(damageAdjustment, DamagedBy::Bite);
}

float Hero_actions::BiteDamage(float base, const Zombie_actions& enemy) const
{
    float hit = AgainstDexterity(base, accuracy, enemy.dexterity);
    if (hit <= 1 && GumHelps()) {
        hit = base;
    }
    return std::max(WithStars(hit, stars), 1.0f);
}

void Hero_actions::StartCharge()
{
    startChargePos_ = Object().Position();
    Battle().dummyPos->SetPosition(startChargePos_);
    UpdateTarget();
    if (!currentEnemyScript) {
        EndSkill();
        return;
    }
    if (currentEnemyScript->currentPos < field::kFrontRow) {
        SetTarget(FirstInTheWay(Object(), *currentEnemyScript));
    }
    isCharge = true;
}

void Hero_actions::ChargeAnime()
{
    SwitchWeapon(true);
    if (!audioData->IsPlaying() && !endCharge) {
        PlayOnce(*audioData, weaponScript->audioClip.at(kGrowlSound));
    }
    animator->SetBool("isRun", true);

    // It turns back early when its prey has been lost on the way.
    endCharge = endCharge || !currentEnemyScript;
    // endCharge must be settled before this line, because currentEnemyScript is read here and in
    // the next line whenever it is false.
    const engine::Vec3 destination = endCharge ? startChargePos_ : currentEnemyScript->Object().Position();
    const float reach = endCharge ? 1 : frontY + 1 + currentEnemyScript->frontY * 0.5f;
    // The distance is rounded before it is compared. With a frontY of 1 on both sides the reach is
    // 2.5, so 2.6 becomes 3 and the run goes on, while 2.4 becomes 2 and it bites.
    if (engine::Round(glm::distance(Object().Position(), destination)) >= reach) {
        StepToward(destination, runSpeed);
    } else if (endCharge) {
        EndCharge();
    } else {
        BiteAtEndOfCharge(*currentEnemyScript);
        endCharge = true;
    }
}

void Hero_actions::BiteAtEndOfCharge(Zombie_actions& enemy)
{
    float hit = BiteDamage(damage, enemy);
    // Luck or kibbel raises the hit to the enemy's whole starting health. Kibbel is used up only
    // when that happens, so a boss leaves it unspent.
    if ((Chance(skill) || useKibbel) && !enemy.IsBoss()) {
        hit = enemy.startHealth;
        enemy.criticallyHit = true;
        useKibbel = false;
    }
    enemy.TakeDamage(hit, DamagedBy::Bite);
    ShowBite(enemy);
}

void Hero_actions::EndCharge()
{
    // Lets the sound run to the middle of its clip: with 1 of 4 seconds played, 1 more follows.
    // Past the middle, clearing loop lets it play out.
    if (const float halfLeft = audioData->clip.Length() / 2 - audioData->PlayTime(); halfLeft > 0) {
        audioData->StopAfter(halfLeft);
    }
    audioData->loop = false;

    Object().SetPosition(startChargePos_);
    Face(Object(), currentEnemy ? currentEnemy->Position() : startChargePos_ - Object().Forward());
    isCharge = false;
    endCharge = false;
    animator->SetBool("isRun", false);
    EndSkill();
}

} // namespace game
