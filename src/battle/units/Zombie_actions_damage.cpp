/*
 * Takes an enemy from a hit to its burial. TakeDamage rounds the hit, shows it, lowers the health
 * and, at 0, marks the enemy dead and calls DieAnime. An exploding enemy then hurts those around
 * it through FindExplosionTargets, which calls TakeDamage again, so one death can set off others.
 * PartialSinkEnemy lowers the body a little at death and again when a walker needs its cell, while
 * SinkEnemy takes it off the field.
 */
#include "battle/units/Zombie_actions.h"

#include "battle/units/Battlefield.h"
#include "battle/units/EnemySetup.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/HitText.h"
#include "battle/units/Trigger_trap.h"
#include "core/DefaultGameValues.h"
#include "core/EnemyClassName.h"
#include "core/Text.h"
#include "core/effects/Fader.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace game {

using namespace units;

namespace {

/// What an exploding enemy does to somebody that far away.
float BlastDamage(float distance, int dexterity)
{
    constexpr float kBase = 25;
    constexpr float kPerMission = 0.5f;
    constexpr float kDodgedPerPoint = 0.00125f;

    const float full = kBase + static_cast<float>(Values().currentMission) * kPerMission;
    // On mission 10 the full blast is 30. Dexterity 80 dodges a tenth of it, leaving 27, and at
    // distance 2 that is divided by 3, giving 9. From dexterity 800 on, nothing is left.
    return std::clamp((full - full * static_cast<float>(dexterity) * kDodgedPerPoint) / (distance + 1), 0.0f, full);
}

} // namespace

void Zombie_actions::TakeDamage(float hitDamage, DamagedBy damagedBy)
{
    if (isDie) {
        return;
    }
    const float amount = engine::Round(hitDamage);
    // A stun makes the enemy flinch even when it does no damage.
    if (damagedBy == DamagedBy::Stun || amount > 0) {
        HitAnime(damagedBy);
    }
    // This has to come before the health is lowered, because ShowHit recognises a clean critical
    // hit by health still being equal to startHealth.
    ShowHit(amount, damagedBy);

    // Less than one point left counts as none, so the test against 0 below is exact: 10.5 less a
    // hit of 10 becomes 0, not 0.5.
    health = health - amount < 1 ? 0 : health - amount;
    UpdateHealth();
    if (health == 0 && !isDead) {
        // Both flags are set before DieAnime, whose blast may set off a neighbour that hits back
        // at this enemy. The isDie test at the top then ends the chain, and the counters below
        // fall just once for this death.
        isDie = isDead = true;
        isWalk = isRun = hasTurned_ = false;
        diedBy = damagedBy;
        if (healthBarObject) {
            healthBarObject->SetActive(false);
        }
        --Battle().enemiesAlive;
        --Battle().enemiesActive;
        DieAnime(damagedBy);
    }
}

// GiveHitText must leave hitTextGUI set, since ShowHit writes through it straight afterwards.
void Zombie_actions::BringUpHitText()
{
    if (!hitText) {
        GiveHitText(*this, Object());
    } else if (hitText->IsSwitchedOn()) {
        hitTextScript->TextReset();
    } else {
        hitTextScript->SetEnabled(true);
        hitText->SetActive(true);
    }
}

void Zombie_actions::ShowHit(float amount, DamagedBy damagedBy)
{
    BringUpHitText();
    if (damagedBy == DamagedBy::Trap) {
        ShowHeldIcon(false);
        StayInCell();
    }

    if (damagedBy == DamagedBy::Stun && isStunned > 0) {
        // A trapped enemy already bears the lasting mark, and showing it again for a stun would
        // make it fade.
        if (!trappedBy) {
            ShowHeldIcon(true);
        }
        StayInCell();
    } else if (amount != 0 && criticallyHit) {
        // Only a clean kill counts as a critical hit, and keeps the body down.
        if (health == startHealth) {
            // Cancels any rising from the dead that was planned.
            wakeUp = 0;
            StayInCell();
            ++Values().criticalHits;
        }
        ShowIcon(StatusIcon::critical, true);
    } else if (amount != 0) {
        // Hits add up in one number: 12 followed by 8 reads 12, then 20, as long as the total is
        // not reset in between.
        hitTextTotal += amount;
        WriteHitNumber(*hitTextGUI, engine::FloatText(hitTextTotal), HitColor::Damage);
    } else if (damagedBy == DamagedBy::Bite) {
        engine::LogInfo("SHOW MISS!");
    }
    Restyle(*hitTextGUI, TextStyle::Outlined);
}

// The mark stays for a trap, and fades for a stun.
void Zombie_actions::ShowHeldIcon(bool fades) const
{
    if (const auto& icon = stunned.at(static_cast<std::size_t>(StatusIcon::held))) {
        icon->Object().Get<Fader>().SetEnabled(fades);
        // An earlier fade may have left the mark transparent.
        icon->SetAlpha(1);
        icon->Object().SetActive(true);
    }
}

void Zombie_actions::HitAnime(DamagedBy damagedBy) const
{
    if (damagedBy != DamagedBy::Stun) {
        Snarl();
    }
    animator->SetTrigger("isHit");
}

void Zombie_actions::DieAnime(DamagedBy damagedBy)
{
    constexpr float kSinkSeconds = 0.25f;

    if (ExplodesOnDeath()) {
        // Both the field and the parameter change, so that the record and the animation chosen
        // below agree on a grenade.
        diedBy = damagedBy = DamagedBy::Grenade;
        FindExplosionTargets(Explode("grenadeExplosion", Object().LocalPosition()));
    }
    Voice(zombie_sound::kFirstDeath + engine::RandomInt(0, zombie_sound::kDeathCount));

    // Flames, darts and traps fell it as a bite does.
    animator->SetInt("killedBy", static_cast<int>(damagedBy >= DamagedBy::Flame ? DamagedBy::Bite : damagedBy));
    animator->SetBool("isWalk", false);
    animator->SetBool("isRun", false);
    animator->SetBool("isDead", true);
    animator->SetTrigger("isDie");
    StandOut(false);
    StartRoutine(PartialSinkEnemy(0, kSinkSeconds, dieDepth, false));
}

void Zombie_actions::StandOut(bool living) const
{
    // Dull and dark enough to read as lying back on the ground, still plain enough to name.
    constexpr engine::Color kFallen{0.62f, 0.64f, 0.66f, 1};

    for (auto* body : Object().FindAllInChildren<engine::MeshRenderer>()) {
        body->takesInk = living;
        const engine::Color shade = living ? engine::kWhite : kFallen;
        // Only the alpha of the old tint survives; any other colour on the body is overwritten.
        body->tint = shade.WithAlpha(body->tint.a);
    }
}

bool Zombie_actions::ExplodesOnDeath() const
{
    constexpr int kLaos = 3;
    constexpr int kVietnam = 4;

    const int country = Values().currentCountryNum;
    // An exploder that crawled in goes off in any country, a police zombie only in country 4, and
    // a soldier from country 3 on.
    return isExploder && (isCrawlIn || (Is(EnemyClassName::zombiePolice) && country == kVietnam) ||
                          (Is(EnemyClassName::zombieSoldier) && country >= kLaos));
}

void Zombie_actions::FindExplosionTargets(const engine::SceneObject& grenadeExplosion) const
{
    constexpr float kEnemyRadius = 3.5f;
    constexpr float kSquadRadius = 4.5f;

    for (Zombie_actions* enemy : LivingEnemies()) {
        if (const float distance = GroundDistance(enemy->Object(), grenadeExplosion); distance <= kEnemyRadius) {
            enemy->TakeDamage(BlastDamage(distance, enemy->dexterity), DamagedBy::Grenade);
        }
    }
    // Takes the wave's offset off the blast's y so that it can be compared with the squad's local
    // positions: with an offset of 10, a blast at y 12 counts as y 2.
    const engine::Vec2 centre = engine::Vec2(grenadeExplosion.LocalPosition()) - engine::Vec2(0, WaveOffset());
    for (Hero_actions* member : LivingMembers()) {
        const float distance = glm::distance(engine::Vec2(member->Object().LocalPosition()), centre);
        if (distance < kSquadRadius) {
            member->TakeDamage(BlastDamage(distance, member->dexterity), DamagedBy::Grenade, classType);
        }
    }
}

engine::Routine Zombie_actions::PartialSinkEnemy(float sinkWait, float sinkTime, float depth, bool rising)
{
    constexpr float kSettleSeconds = 0.1f;

    co_await engine::Seconds(sinkWait);
    engine::Tween sink(Object(), sinkTime);
    sink.MoveLocalBy({0, 0, depth});
    if (IsAnimal() && !IsBoss()) {
        // ScaleBy adds to the scale, so the difference brings y to exactly dieScale: from 1 to 0.4
        // it adds -0.6. A body that is already flat gets 0 when it is sunk again.
        sink.ScaleBy({0, dieScale - Object().LocalScale().y, 0});
    }

    // The trap and the solidity wait until the movement is over, with a tenth of a second to
    // spare.
    co_await engine::Seconds(sinkTime + kSettleSeconds);
    if (trappedBy) {
        trappedBy->Get<Trigger_trap>().ResetTrap(trapX);
    }
    if (rising) {
        isReady = true;
        isBite = false;
    } else {
        SetSolid(false);
    }
}

engine::Routine Zombie_actions::SinkEnemy(float sinkWait)
{
    co_await engine::Seconds(sinkWait);
    // Keeping the world pose stops the body from jumping when its parent changes.
    Object().SetParent(Battle().DeadSquadHolder, engine::Keep::WorldPose);
    Object().SetActive(false);
}

void Zombie_actions::CheckDeadZombiePos() const
{
    constexpr float kBurySeconds = 2;

    for (Zombie_actions* other : ActiveEnemies()) {
        // Covers the planned lane from the next row up to and including the planned one, so
        // futurePos must be set before this is called.
        const bool inTheWay = static_cast<float>(other->sidewaysPos) == futurePos.x && other->currentPos > currentPos &&
                              other->currentPos <= futurePos.y;
        if (inTheWay && other->isDead && !other->isSinking) {
            // The wait is one second per row of distance: for a walk from row 2 to 4, a body in
            // row 3 starts to sink after 1 second and one in row 4 after 2.
            other->StartRoutine(other->PartialSinkEnemy(other->currentPos - currentPos, kBurySeconds, dieDepth, false));
        }
    }
}

} // namespace game
