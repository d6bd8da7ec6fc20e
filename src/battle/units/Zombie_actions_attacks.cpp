/*
 * Carries out one attack per enemy turn. AttackAnime asks StartAttack to choose a move, and the
 * chosen method plays its animation and raises isBite, isScream or isSpit where one applies.
 * AwaitAttack then starts a routine that waits, lets DealAttackDamage read those flags, clears
 * them and sets isReady. A stomp skips that routine and finishes in JumpDamage instead. The places
 * currentStomper, currentScreamer and currentSpitter are shared through the battle and are
 * released here once used or given up.
 */
#include "battle/units/Zombie_actions.h"

#include "battle/flow/Dice.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Despawner.h"
#include "battle/units/EnemySetup.h"
#include "battle/units/Hero_actions.h"
#include "core/EnemyClassName.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace game {

using namespace units;
using enum EnemyClassName;

namespace {

constexpr float kEffectSeconds = 2;
constexpr int kFrontRow = field::kFrontRow;

/// Whether no enemy plans to stand in that cell.
bool IsClear(int row, int lane)
{
    // Occupant takes the lane first, while IsClear takes the row first. Both are plain ints here,
    // so swapped arguments would still compile.
    return !Battle().Occupant(lane, row);
}

/// From a cell behind the front row to the hero of a lane.
bool HasLineOfFire(int row, int lane, int heroLane)
{
    // Row 0 and waiting enemies, whose row is -1, cannot shoot, and neither can the front row. An
    // enemy planned for the front cell of the hero's lane blocks every shot at that hero.
    if (row < 1 || row >= kFrontRow || !IsClear(kFrontRow, heroLane)) {
        return false;
    }
    const int aside = heroLane - lane;
    if (row == kFrontRow - 1) {
        return true;
    }
    if (aside == 0) {
        return IsClear(row + 1, lane) && IsClear(kFrontRow - 1, lane);
    }
    if (std::abs(aside) == 1) {
        return IsClear(row + 1, lane);
    }
    // For a hero two or more lanes aside, the cell that counts lies one lane short of the hero, on
    // the shooter's side. From lane 0 to hero 3 it is lane 2; from lane 4 to hero 1 it is lane 2
    // as well.
    return IsClear(kFrontRow - 1, aside < 0 ? heroLane + 1 : heroLane - 1);
}

/// These only scratch; the bite of every other kind is infected.
bool OnlyScratches(EnemyClassName kind)
{
    // The first test relies on the order of EnemyClassName: a kind inserted before zombieTank will
    // scratch rather than infect.
    return kind <= zombieTank || kind == zombieCult || kind == zombieBoar || kind == zombieBuffalo;
}

} // namespace

void Zombie_actions::AttackAnime()
{
    SwitchOffStunned();
    audioData->loop = false;
    hasAttacked = false;
    // With no attack started, no routine will ever set isReady, so the turn has to be closed here.
    if (!StartAttack()) {
        isBite = false;
        hasAttacked = true;
        isReady = true;
    }
}

// Behind the front row an enemy only ever tries the first of its roles.
bool Zombie_actions::StartAttack()
{
    constexpr int kGasChancePerClass = 10;

    if (currentPos == kFrontRow) {
        // The value passed to Chance grows with the class: classType 3 gives 30. When the roll
        // fails, the enemy strikes instead.
        if (!isFlashed && isGasser && Chance(classType * kGasChancePerClass)) {
            Gas();
        } else {
            Strike();
        }
        return true;
    }
    if (isStomper) {
        return Stomp();
    }
    if (isScreamer) {
        return Scream();
    }
    if (isSpitter) {
        return Spit();
    }
    return isSpawner && Spawn();
}

// Only one enemy in a turn may use each special attack. One that cannot after all gives up its place.
bool Zombie_actions::TakeTurnAs(ObjectRef& holder, bool able) const
{
    // An enemy that does not hold the place leaves it untouched, so that the real holder can still
    // use it.
    if (holder != &Object()) {
        return false;
    }
    if (!able) {
        holder = nullptr;
    }
    return able;
}

void Zombie_actions::Gas()
{
    constexpr engine::Vec3 kHeroChest{0, 1, -1};

    animator->SetTrigger("isBite");
    isBite = true;

    engine::SceneObject& cloud = TakeEffect("enemy_gas");
    cloud.SetPosition(head->Position() - engine::kUp);
    // The cloud drifts toward a point offset from the target hero, or straight ahead when there is
    // no target.
    const engine::Vec3 way = currentHero ? currentHero->Position() + kHeroChest - cloud.Position() : Object().Forward();
    cloud.SetRotation(engine::LookRotation(way, cloud.Up()));
    cloud.Get<Despawner>().despawnTime = kEffectSeconds;
    cloud.SetActive(true);
    AwaitAttack(true);
}

// It is ready only when the camera has shaken and JumpDamage has run.
bool Zombie_actions::Stomp()
{
    if (!TakeTurnAs(Battle().currentStomper, !isFlashed && !trappedBy)) {
        return false;
    }
    animator->SetTrigger(Is(zombieTank) || Is(zombieInfectedTank) ? "isJump" : "isStomp");
    Voice(zombie_sound::kStomp);
    return true;
}

bool Zombie_actions::Scream()
{
    constexpr float kCallSeconds = 3;

    ActionManager& battle = Battle();
    // Unlike a stomp, a spit or a spawn, a scream is not prevented by a trap.
    if (!TakeTurnAs(battle.currentScreamer, !isFlashed)) {
        return false;
    }
    animator->SetTrigger("isScream");
    isScream = true;

    EnemySetup& setup = *EnemySetup::Instance;
    int sound = Is(zombieBlackBear) ? zombie_sound::kBearScream : zombie_sound::kScream;
    // A jackal's call does more than hurt: it also adds another enemy of the same class, which
    // starts out waiting, off the field.
    if (Is(zombieJackal)) {
        sound = zombie_sound::kJackalCall;
        ++battle.jackalsSpawned;
        setup.CreateNewEnemy(battle.EnemyHolder->ChildCount(), classType, EnemyStats::kWaiting, EnemyStats::kWaiting,
                             true);
    }
    engine::SceneObject& ring = TakeEffect("screamRing");
    ring.Get<engine::AudioSource>().clip = setup.zombieSounds.at(sound);
    EmitRing(ring, *head, Is(zombieJackal) ? kCallSeconds : kEffectSeconds);
    AwaitAttack(false);
    return true;
}

bool Zombie_actions::Spit()
{
    ObjectRef& spitter = Battle().currentSpitter;
    // The arguments are worked out before TakeTurnAs runs, so the holder is tested here too.
    // Without that test, CheckCanSpit would run for every spitter and change the target of those
    // whose turn it is not.
    if (!TakeTurnAs(spitter, !isFlashed && !trappedBy && spitter == &Object() && CheckCanSpit(true))) {
        return false;
    }
    isSpit = true;
    StartRoutine(CreateSpit());
    AwaitAttack(false);
    return true;
}

engine::Routine Zombie_actions::CreateSpit()
{
    constexpr float kWindUpSeconds = 0.3f;

    // The ring leaves the mouth after 0.3 seconds, just ahead of the damage, which AwaitAttack's
    // routine deals after 0.4.
    co_await engine::Seconds(kWindUpSeconds);
    EmitRing(TakeEffect("spitRing"), *mouth, kEffectSeconds);
}

// A ring travels along its own +y.
void Zombie_actions::EmitRing(engine::SceneObject& ring, const engine::SceneObject& source, float seconds) const
{
    ring.SetPosition(source.Position());
    // Looking along the enemy's right with its forward as the up direction makes the ring's +y
    // point where the enemy faces.
    ring.SetRotation(engine::LookRotation(Object().Right(), Object().Forward()));
    ring.Get<Despawner>().despawnTime = seconds;
    ring.SetActive(true);
}

bool Zombie_actions::Spawn()
{
    if (isFlashed || trappedBy) {
        return false;
    }
    animator->SetTrigger("isSpawn");
    Voice(zombie_sound::kScream);
    AwaitAttack(false);
    return true;
}

void Zombie_actions::Strike()
{
    animator->SetTrigger("isAttack");
    if (Is(zombieBlackBear)) {
        Voice(zombie_sound::kBearAttack);
    } else {
        Snarl();
    }
    AwaitAttack(true);
}

// The hero straight ahead comes first, then the lowest slot.
bool Zombie_actions::CheckCanSpit(bool checkDisguised)
{
    const auto row = static_cast<int>(currentPos);
    Hero_actions* target = nullptr;
    for (Hero_actions* hero : LivingMembers()) {
        // With checkDisguised set, the cell straight ahead must be clear even for shots that
        // HasLineOfFire would let pass beside it.
        const bool hidden = checkDisguised && (hero->IsDisguised() || !IsClear(row + 1, sidewaysPos));
        const bool canHit = hero->Object().IsActive() && !hidden && HasLineOfFire(row, sidewaysPos, hero->squadNumber);
        // A later hero replaces the first find only when standing in the enemy's own lane. In lane
        // 2 with heroes 0, 2 and 3 in reach, 0 is taken, then 2, and 3 is ignored.
        if (canHit && (!target || hero->squadNumber == sidewaysPos)) {
            target = hero;
        }
    }
    SetTarget(target);
    return target != nullptr;
}

void Zombie_actions::AwaitAttack(bool checkForHero)
{
    // The hero is fixed when the attack starts, so a change of target during the wait does not
    // redirect the blow.
    StartRoutine(WaitForAttackCompletion(currentHero ? currentHero->Find<Hero_actions>() : nullptr, checkForHero));
}

engine::Routine Zombie_actions::WaitForAttackCompletion(engine::Ref<Hero_actions> hero, bool checkForHero)
{
    constexpr float kWindUpSeconds = 0.4f;

    co_await engine::Seconds(kWindUpSeconds);
    // The exchange tests and sets hasAttacked in one step, so an attack that JumpDamage has
    // already settled is not dealt again. Without a required hero, nothing is dealt and the
    // special places stay as they are.
    if ((hero || !checkForHero) && !std::exchange(hasAttacked, true)) {
        DealAttackDamage(hero.Get());
        Battle().currentScreamer = nullptr;
        Battle().currentSpitter = nullptr;
    }
    // The flags may only be cleared after DealAttackDamage, which uses them to tell a scream, gas
    // and a spit from a plain blow.
    isScream = isBite = isSpit = false;
    if (!isDead) {
        UpdateTarget();
    }
    isReady = true;
}

void Zombie_actions::DealAttackDamage(Hero_actions* hero)
{
    constexpr float kScreamShare = 0.25f;
    constexpr float kGasSplash = 0.5f;

    if (isScream) {
        for (Hero_actions* member : LivingMembers()) {
            if (!member->IsFamiliar()) {
                member->TakeDamage(DamageAgainst(*member, kScreamShare), DamagedBy::Scream, classType);
            }
        }
        return;
    }
    if (!hero) {
        return;
    }

    const DamagedBy wound =
        OnlyScratches(static_cast<EnemyClassName>(classType)) ? DamagedBy::Scratch : DamagedBy::Infected;
    const DamagedBy special = isBite ? DamagedBy::Gas : DamagedBy::Spit;
    hero->TakeDamage(DamageAgainst(*hero, 1), isBite || isSpit ? special : wound, classType);
    // Gas also reaches the slots beside the target at half strength: aimed at slot 2, it hurts 1
    // and 3. Each neighbour's damage is worked out from their own dexterity before it is halved.
    if (isBite) {
        for (Hero_actions* member : LivingMembers()) {
            if (std::abs(member->squadNumber - hero->squadNumber) == 1) {
                member->TakeDamage(DamageAgainst(*member, 1) * kGasSplash, DamagedBy::Gas, classType);
            }
        }
    }
}

// Does for a stomp what WaitForAttackCompletion does for the other attacks, including giving up
// the place and setting isReady.
void Zombie_actions::JumpDamage()
{
    constexpr float kLandingShare = 0.1f;

    for (Hero_actions* member : LivingMembers()) {
        member->TakeDamage(DamageAgainst(*member, kLandingShare), DamagedBy::Stomp, classType);
    }
    Battle().currentStomper = nullptr;
    isBite = isScream = false;
    hasAttacked = true;
    isReady = true;
}

// Accuracy may raise a share of its damage, but never above the whole.
float Zombie_actions::DamageAgainst(const Hero_actions& hero, float share)
{
    // With damage 40 and a share of 0.25, 10 goes into AgainstDexterity, and the result is held
    // between 0 and 40, not between 0 and 10.
    damageAdjustment = std::clamp(AgainstDexterity(damage * share, accuracy, hero.dexterity), 0.0f, damage);
    return damageAdjustment;
}

} // namespace game
