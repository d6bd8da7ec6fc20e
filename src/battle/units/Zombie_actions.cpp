/*
 * Carries an enemy through its turn: walking or charging to a planned cell, striking, picking a
 * target and rising from the dead. Other code sets request flags such as isWalk, isAttack and
 * isWakeUp, and OnFrame acts on them. futurePos holds the planned cell, and sidewaysPos and
 * currentPos take it over when EndWalk runs. isReady reports that the enemy has finished. The
 * target is held as an object and a script, and HasLivingTarget renews the script from the object.
 */
#include "battle/units/Zombie_actions.h"

#include "battle/flow/HealthBar.h"
#include "battle/units/Battlefield.h"
#include "battle/units/EnemySetup.h"
#include "battle/units/Hero_actions.h"
#include "board/GameState.h"
#include "core/EnemyClassName.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace game {

using namespace units;
using enum EnemyClassName;

bool Zombie_actions::IsAnimal() const
{
    // Depends on the order of EnemyClassName: a class placed after zombieBoar counts as an animal,
    // and one after zombieCrocodileBoss as a boss.
    return classType >= static_cast<int>(zombieBoar);
}

bool Zombie_actions::IsBoss() const
{
    return Is(zombieOverlord) || classType >= static_cast<int>(zombieCrocodileBoss);
}

// Of two enemies in a line, the one behind loses its bar when the one in front stands taller.
void Zombie_actions::HideCoveredHealthBar() const
{
    const auto lane = static_cast<int>(futurePos.x);
    const auto row = static_cast<int>(futurePos.y);
    if (!field::IsRow(row)) {
        return;
    }
    // The planned cell is used, so this also works before the walk has ended. For an enemy in row
    // 3 it looks at rows 2 and 4. At equal heights both bars stay.
    if (const auto* behind = Battle().Occupant(lane, row - 1); behind && behind->aimPosGroup < aimPosGroup) {
        behind->healthBarObject->SetActive(false);
    } else if (const auto* ahead = Battle().Occupant(lane, row + 1); ahead && aimPosGroup < ahead->aimPosGroup) {
        healthBarObject->SetActive(false);
    }
}

void Zombie_actions::OnFrame()
{
    if (isDead) {
        if (BoardState() == GameState::SquadMoving && !isSinking) {
            LeaveField();
        }
        // A dead enemy goes on from here only if it is due to wake. LeaveField clears both marks,
        // so one that has just left stops here.
        if (wakeUp == 0 && !isWakeUp) {
            return;
        }
    }

    // The request is cleared as it is read, so one request gives one attack.
    if (std::exchange(isAttack, false)) {
        // The turn's spitter picks its target by its line of fire.
        if (Battle().currentSpitter != &Object() || currentPos >= field::kFrontRow) {
            UpdateTarget();
        }
        AttackAnime();
    }
    // The request stays pending while no enemy is alive.
    if (isWakeUp && Battle().enemiesAlive >= 1) {
        isWakeUp = false;
        WakeUpAnime();
    }
    if (isWalk) {
        WalkAnime();
    } else {
        animator->SetBool("isWalk", false);
    }
}

void Zombie_actions::LeaveField()
{
    isWakeUp = false;
    wakeUp = 0;
    // Keeps OnFrame from taking the body off the field a second time.
    isSinking = true;
    Object().SetParent(Battle().DeadSquadHolder, engine::Keep::WorldPose);
    SetEnabled(false);
}

void Zombie_actions::BreakIntoRun()
{
    constexpr float kRunPace = 3;

    isRun = true;
    walkSpeed = originalSpeed * kRunPace;
}

void Zombie_actions::WalkAnime()
{
    engine::SceneObject& figure = Object();
    const engine::Vec3 cell = PlannedPosition();
    // These exchanges make a step happen once. EndWalk resets hasTurned_ and setFrame_ for the
    // next walk but not hasMoved, so the collider is switched off here on the first walk only.
    if (!std::exchange(hasTurned_, true)) {
        Battle().dummyPos->SetLocalPosition(cell);
        Face(figure, Battle().dummyPos->Position());
    }
    SwitchOffStunned();
    // Shots pass through an enemy that is still on its way in.
    if (!std::exchange(hasMoved, true)) {
        SetSolid(false);
    }

    animator->SetBool(isRun ? "isRun" : "isWalk", true);
    if (!std::exchange(setFrame_, true) && isRun && IsAnimal()) {
        animator->Play("Base Layer.run", engine::RandomFloat(0, 1));
    }
    if (!audioData->IsPlaying()) {
        Groan();
    }

    // The height is dropped before an exact comparison, so the walk can end only if the cell
    // itself lies at z = 0.
    const engine::Vec3 onGround{engine::Vec2(figure.LocalPosition()), 0};
    if (onGround == cell) {
        EndWalk();
    } else {
        figure.SetLocalPosition(engine::MoveTowards(onGround, cell, walkSpeed * engine::FrameTime()));
    }
}

void Zombie_actions::EndWalk()
{
    constexpr float kLatestIdlePhase = 0.5f;

    Object().SetLocalPosition(PlannedPosition());
    FaceTarget();
    // Worked out before the flags below are cleared, since it depends on isRun.
    const bool strikes = isRun && hitsAfterCharge && HasLivingTarget();
    if (isRun) {
        walkSpeed = originalSpeed;
    }
    isWalk = isRun = setFrame_ = hasTurned_ = false;
    animator->SetBool("isRun", false);
    SetSolid(true);

    sidewaysPos = static_cast<int>(futurePos.x);
    currentPos = std::trunc(futurePos.y);
    // The enemy takes over its new cell before the traps are checked. A trap may kill it, in which
    // case it must neither strike nor report ready.
    Battle().CheckTraps(*this, false);
    if (isDead) {
        return;
    }

    // The attack makes it ready.
    if (strikes) {
        isAttack = true;
        return;
    }
    if (hitsAfterCharge) {
        animator->Play("Base Layer.idle", engine::RandomFloat(0, kLatestIdlePhase));
    }
    if (!currentHero) {
        UpdateTarget();
    }
    isReady = true;
}

void Zombie_actions::WakeUpAnime()
{
    constexpr float kStirSeconds = 2;
    constexpr float kRiseSeconds = 0.25f;
    constexpr float kHealthShare = 0.5f;

    ActionManager& battle = Battle();
    wakeUp = 0;
    const Zombie_actions* occupant = battle.Occupant(sidewaysPos, static_cast<int>(currentPos));
    // Something else in the cell cancels the rising for good: wakeUp is already 0, so the enemy
    // stays dead, and it reports ready so as not to hold up the turn. Finding itself there is no
    // obstacle.
    if ((occupant && occupant != this) || battle.CheckForExistingTrap(sidewaysPos, currentPos)) {
        isBite = false;
        isReady = true;
        return;
    }

    SwitchOffStunned();
    isFlashed = isDie = isDead = false;
    isStunned = 0;
    // An enemy that started with 30 health rises with 15, and its bar shows half.
    health = startHealth * kHealthShare;
    UpdateHealth();
    StayInCell();
    SetSolid(true);
    ++battle.enemiesAlive;
    ++battle.enemiesActive;

    Groan();
    animator->SetTrigger("isWakeUp");
    StandOut(true);
    healthScript->RepositionHealthBar();
    healthBarObject->SetActive(true);
    StartRoutine(PartialSinkEnemy(kStirSeconds, kRiseSeconds, -dieDepth, true));
    // Has to follow the line that shows the bar, which would otherwise undo the hiding.
    HideCoveredHealthBar();
}

void Zombie_actions::UpdateTarget()
{
    constexpr float kSight = 10;

    Hero_actions* nearest = nullptr;
    float nearestX = kSight;
    for (Hero_actions* hero : LivingMembers()) {
        const float x = std::abs(hero->Object().LocalPosition().x - Object().LocalPosition().x);
        // Distance counts sideways only and must be under 10. The comparison is strict, so of two
        // heroes equally near the first one found is kept.
        if (hero->Object().IsActive() && !hero->IsDisguised() && x < nearestX) {
            nearest = hero;
            nearestX = x;
        }
    }
    if (nearest) {
        SetTarget(nearest);
    } else {
        // This method does not clear an earlier target when it finds no hero.
        CheckCanSpit(false);
    }
}

void Zombie_actions::SetTarget(Hero_actions* hero)
{
    currentHeroScript = hero;
    // Null clears both halves of the target, and FaceTarget then does nothing.
    currentHero = hero ? &hero->Object() : nullptr;
    FaceTarget();
}

// The planner names only the hero's object.
bool Zombie_actions::HasLivingTarget()
{
    currentHeroScript = currentHero ? currentHero->Find<Hero_actions>() : nullptr;
    return currentHeroScript && !currentHeroScript->isDead;
}

void Zombie_actions::FaceTarget()
{
    if (HasLivingTarget()) {
        Face(Object(), currentHero->Position());
    }
}

engine::Vec3 Zombie_actions::PlannedPosition() const
{
    return field::CellPosition(futurePos.x, futurePos.y, Battle().currentWave);
}

void Zombie_actions::SetSolid(bool solid) const
{
    Object().Get<engine::BoxCollider>().SetEnabled(solid);
}

void Zombie_actions::Voice(int sound) const
{
    PlayOnce(*audioData, EnemySetup::Instance->zombieSounds.at(sound));
}

void Zombie_actions::Groan() const
{
    Voice(zombie_sound::kFirstGroan + engine::RandomInt(0, zombie_sound::kGroanCount));
}

void Zombie_actions::Snarl() const
{
    Voice(zombie_sound::kFirstSnarl + engine::RandomInt(0, zombie_sound::kSnarlCount));
}

void Zombie_actions::UpdateHealth() const
{
    if (healthBar) {
        healthBar->SetFillAmount(health / startHealth);
    }
}

void Zombie_actions::ShowIcon(StatusIcon icon, bool shown) const
{
    // The icon's value is its place in `stunned`, so the two must keep the same order. A place may
    // be empty.
    if (const auto& image = stunned.at(static_cast<std::size_t>(icon))) {
        image->Object().SetActive(shown);
    }
}

void Zombie_actions::SwitchOffStunned() const
{
    using enum StatusIcon;
    for (const StatusIcon icon : {firstStun, secondStun, lostSight, critical}) {
        ShowIcon(icon, false);
    }
    // The sign of being held stays for as long as a trap has hold of the enemy.
    if (!trappedBy) {
        ShowIcon(held, false);
    }
}

} // namespace game
