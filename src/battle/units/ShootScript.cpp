/*
 * Turns the time a weapon is switched on into a series of shots. Activation prepares the burst and
 * sets up repeated calls to Fire, which spends the owner's fireTime, lets FireProjectile choose
 * the kind of shot, and ends the critical chance and the sniper's skill once the shots are used
 * up. A projectile is prepared in a fixed order: SpendRound settles damageAdjustment, Load copies
 * it into the projectile, and Launch places that and sets it going. heroScript has to be set
 * before activation, while the target may be null.
 */
#include "battle/units/ShootScript.h"

#include "battle/flow/Dice.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Projectiles.h"
#include "battle/units/Zombie_actions.h"
#include "core/DefaultGameValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Line.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace game {

using namespace units;

namespace {

constexpr engine::Vec3 kAlongBarrel{-1, 0, 0};

struct Pellet {
    float share;
    engine::Vec3 firstDirection;
    engine::Vec3 direction;
};

// The shares add up to 1, so a round of 10 damage is split into 3.3, 3.4 and 3.3, and all three
// pellets must strike to deliver the whole. The first round tilts its pellets slightly in y; later
// ones keep the sideways spread without the tilt. The table may not outgrow firstShots_, which
// Launch indexes by pellet.
constexpr std::array kPellets{Pellet{0.33f, {-0.95f, -0.01f, -0.025f}, {-0.95f, 0, -0.025f}},
                              Pellet{0.34f, {-1, 0.01f, 0}, {-1, 0, 0}},
                              Pellet{0.33f, {-0.95f, -0.01f, 0.025f}, {-0.95f, 0, 0.025f}}};

} // namespace

void ShootScript::OnCreate()
{
    // A familiar's jaws get no audio source here. That is why OnActivate returns for them before
    // it touches audioData, and why OnDeactivate tests it for null.
    if (!growl) {
        audioData = Object().Find<engine::AudioSource>();
    }
}

void ShootScript::OnActivate()
{
    constexpr int kFullRange = 4;
    constexpr float kRateScale = 90;
    constexpr float kHaste = 0.8f;

    Hero_actions& owner = *heroScript;
    damage = engine::Round(damage);
    damageAdjustment = std::max(damageAdjustment, 1.0f);
    // The board hands out shots in fractions.
    owner.fireTime = engine::Round(owner.fireTime);
    if (owner.isDead || growl) {
        return;
    }

    ForgetFirstShot();
    if (IsAutomatic() && !owner.highExplosive) {
        audioData->loop = true;
        audioData->Play(audioClip.at(kShotSound));
    }
    if (owner.isThrowing) {
        FireDuringThrow();
        return;
    }
    if (criticalShot) {
        // With 3 stars and a range of 6 this adds 15 + (6 - 4) * 5 = 25 percent. Fire sets the
        // chance back to 0 when the shots run out, so that the next burst does not build on this
        // one.
        criticalHit += CriticalChance() + std::max(range - kFullRange, 0) * kCriticalPerStep;
    }
    if (owner.highExplosive) {
        Fire();
    } else {
        // At a rateOfFire of 120 the calls are 90 / 120 * 0.8 = 0.6 seconds apart. They go on
        // after fireTime is used up, when Fire launches nothing, until CancelCalls ends them.
        CallEvery(0, kRateScale / rateOfFire * kHaste, [this] { Fire(); });
    }
}

void ShootScript::OnDeactivate()
{
    CancelCalls();
    if (!audioData) {
        return;
    }
    audioData->loop = false;
    if (IsAutomatic()) {
        audioData->Play(audioClip.at(kTailSound));
    }
}

void ShootScript::FireDuringThrow()
{
    engine::LogInfo("****throw grenade damage in shootscript, should not be using this****");
    const float full = GrenadePower(heroScript->accuracy) * heroScript->grenadeMultiplier;
    const int dexterity = targetEnemyScript ? targetEnemyScript->dexterity : 0;
    const float hit = RoundToTenth(AgainstDexterity(full, heroScript->accuracy, dexterity));
    // Dexterity can lower the hit but not raise it above the full power, and a hit below 1 counts
    // as 1. Without a target the dexterity is taken as 0.
    damageAdjustment = hit < 1 ? 1 : std::min(hit, full);
    Fire();
}

bool ShootScript::IsOneOf(std::span<const int> ids) const
{
    return std::ranges::count(ids, weaponID) > 0;
}

bool ShootScript::IsSniperSkill() const
{
    return heroScript->skillActivated && heroScript->className == "sniper";
}

void ShootScript::Fire()
{
    Hero_actions& owner = *heroScript;
    if (owner.fireTime > 0) {
        owner.fireTime -= 1;
        if (!IsAutomatic() || owner.highExplosive) {
            PlayOnce(*audioData, audioClip.at(IsAutomatic() ? kTailSound : kShotSound));
        }
        // Crossbow and knife use up a shot here without sending a projectile from this class.
        if (!crossbow && !knife) {
            FireProjectile();
        }
    }

    // Tiles matched during the skill may have added a fraction of a shot.
    if (IsSniperSkill() && owner.fireTime <= 0) {
        owner.skillActivated = false;
        Values().UsingSkill = false;
        criticalHit = 0;
    } else if (owner.fireTime == 0) {
        // OnActivate rounds fireTime to a whole number, so steps of one meet 0 exactly.
        criticalHit = 0;
    }
}

void ShootScript::FireProjectile()
{
    if (flamethrower) {
        // Unlike a tracer, a flame can be critical through the gum even while criticalHit is 0.
        SpendRound(CanBeCritical() && (GumRoll() || ChanceRoll()));
        ShowMuzzleFlash(Object().Rotation());
        Launch(Load("tracer_flamethrower", 1), 0, kAlongBarrel, kAlongBarrel);
    } else if (antiviral) {
        SpendRound(false);
        Launch(Load("tracer_antiviral", 1), 0, kAlongBarrel, kAlongBarrel);
    } else if (shotgun && !heroScript->highExplosive) {
        FirePellets();
    } else {
        FireTracer();
    }
}

void ShootScript::FireTracer()
{
    // A criticalHit of 0 rules out a critical tracer, gum or not. CanBeCritical has to be part of
    // the test, because SpendRound dereferences the target of a critical shot.
    const bool critical = criticalHit != 0 && (GumRoll() || ChanceRoll()) && CanBeCritical();
    SpendRound(critical);
    ShowMuzzleFlash(Object().Rotation());
    Launch(LoadBullet(1), 0, kAlongBarrel, kAlongBarrel);

    if (critical) {
        ShowBeam(true);
    }
    // The sniper's skill ends with its first critical hit.
    if (critical && IsSniperSkill()) {
        // Control returns from here to Fire, which finds fireTime at 0 with the skill still active
        // and so switches the skill off. Clearing skillActivated here instead would make Fire skip
        // that branch and leave UsingSkill set.
        heroScript->fireTime = 0;
        CancelCalls();
    }
}

void ShootScript::FirePellets()
{
    // One decision covers the whole round, which costs one unit of ammunition although three
    // pellets fly. A critical round shares out the target's startHealth: at 30 the pellets carry
    // 9.9, 10.2 and 9.9. CanBeCritical stands before the row test because it also rules out a null
    // target.
    SpendRound(criticalHit != 0 && CanBeCritical() && targetEnemyScript->currentPos == field::kFrontRow &&
               ChanceRoll());
    ShowMuzzleFlash(tracerSpawnPoint->Rotation());
    for (int index = 0; const Pellet& pellet : kPellets) {
        Launch(LoadBullet(pellet.share), index++, pellet.firstDirection, pellet.direction);
    }
}

bool ShootScript::CanBeCritical() const
{
    return targetEnemyScript && !targetEnemyScript->IsBoss();
}

bool ShootScript::GumRoll() const
{
    return heroScript->skillActivated && heroScript->GumHelps();
}

bool ShootScript::ChanceRoll() const
{
    return Percentile() < criticalHit;
}

void ShootScript::SpendRound(bool critical)
{
    --heroScript->currentAmmo;
    if (critical) {
        // Uses the full starting health, not what is left of it. `critical` may be true only when
        // there is a target.
        damageAdjustment = targetEnemyScript->startHealth;
        targetEnemyScript->criticallyHit = true;
    } else {
        // Without a target this leaves damageAdjustment alone, so the shot carries the value of
        // the one before, or at least 1 from OnActivate.
        DMGAdjustment();
    }
    if (bulletcasingSystem) {
        bulletcasingSystem->Play();
    }
}

void ShootScript::ShowMuzzleFlash(engine::Quat rotation) const
{
    engine::SceneObject& flash = TakeEffect("muzzle_flash");
    PaintGlow(flash, FireColor(*heroScript));
    flash.SetPosition(tracerSpawnPoint->Position());
    flash.SetRotation(rotation);
    flash.SetActive(true);
}

void ShootScript::ShowBeam(bool shown) const
{
    if (laser) {
        beam->Object().SetActive(shown);
    }
}

Projectile& ShootScript::Load(std::string_view tag, float share) const
{
    auto& projectile = TakeEffect(tag).Get<Projectile>();
    // The damage is copied, so a later shot that changes damageAdjustment does not alter this one
    // in flight.
    projectile.damage = damageAdjustment * share;
    projectile.targetEnemyScript = targetEnemyScript;
    projectile.heroScript = heroScript;
    return projectile;
}

Projectile& ShootScript::LoadBullet(float share) const
{
    auto& bullet = Load("tracer_bullet", share).Object().Get<Despawn_bullet>();
    // Both flags are written for each bullet, since a pooled one may still hold those of its last
    // flight.
    bullet.penetrate = IsOneOf(weapon_ids::kPenetrating);
    bullet.explosive = heroScript->highExplosive;
    bullet.Paint(FireColor(*heroScript));
    return bullet;
}

// The more accurate the owner, the closer a burst keeps to its first shot, however the weapon kicks.
void ShootScript::Launch(Projectile& projectile, int pellet, engine::Vec3 firstDirection, engine::Vec3 direction)
{
    constexpr float kVelocityPerFieldUnit = 60;

    const float speed = velocity / kVelocityPerFieldUnit;
    const engine::Vec3 muzzle = tracerSpawnPoint->Position();
    std::optional<FirstShot>& first = firstShots_.at(pellet);
    if (!first) {
        // The first shot after ForgetFirstShot is recorded per pellet and becomes the pattern for
        // the rest of the burst.
        first = {muzzle, tracerSpawnPoint->Rotation(), Object().Rotation() * firstDirection * speed};
    }

    const float steadiness = static_cast<float>(std::clamp(heroScript->accuracy, 0, 100)) * 0.01f;
    engine::SceneObject& shot = projectile.Object();
    // At an accuracy of 75 a shot starts three quarters of the way from the present muzzle to the
    // first shot's, and its velocity is blended alike. At 100 it repeats the first path exactly;
    // at 0 it follows the barrel. The clamp keeps the blend from overshooting either end. The
    // rotation is not blended but taken from the first shot.
    shot.SetPosition(glm::mix(muzzle, first->position, steadiness));
    shot.SetRotation(first->rotation);
    shot.Get<engine::Body>().velocity = glm::mix(Object().Rotation() * direction * speed, first->velocity, steadiness);
    projectile.SetEnabled(true);
    // Activated last, so that the shot is in place and has its velocity when OnActivate runs.
    shot.SetActive(true);
}

// Even a miss does one point of damage.
void ShootScript::DMGAdjustment()
{
    if (targetEnemyScript) {
        const float hit = heroScript->highExplosive ? HighExplosiveDamage() : BulletDamage();
        damageAdjustment = std::max(WithStars(hit, heroScript->stars), 1.0f);
    }
}

// It kills anything but a boss.
float ShootScript::HighExplosiveDamage() const
{
    constexpr float kBonus = 100;
    constexpr float kPerLevel = 0.5f;
    constexpr float kAtFullAccuracy = 25;

    Zombie_actions& target = *targetEnemyScript;
    if (target.IsBoss()) {
        const auto level = static_cast<float>(Values().playerLevel);
        // With damage 50, level 20 and accuracy 80 a boss takes 50 + 100 + 10 + 20 = 180, before
        // the stars are counted.
        return damage + kBonus + level * kPerLevel + static_cast<float>(heroScript->accuracy) * 0.01f * kAtFullAccuracy;
    }
    target.criticallyHit = true;
    // The damage is the health left at the moment of firing, and at least 1 if there is none.
    return std::max(target.health, 1.0f);
}

float ShootScript::BulletDamage() const
{
    constexpr int kPiercingChance = 25;
    constexpr float kPiercingFactor = 4;
    constexpr float kBerserkChance = 25;
    constexpr float kReachPerRange = 0.25f;

    const Hero_actions& owner = *heroScript;
    // The reach grows with the row and the range up to 1. Range 1 against row 2 gives 2 * 0.25 * 1
    // = 0.5, while range 4 gives 1 from row 1 on.
    const float reach = std::min(targetEnemyScript->currentPos * kReachPerRange * static_cast<float>(range), 1.0f);
    const auto roll = static_cast<float>(Percentile() - (owner.armourPiercing ? kPiercingChance : 0));
    // An accuracy of 40 with a reach of 0.5 hits on rolls below 40 + 50 = 90. Armour piercing
    // takes 25 off the roll, which would let the same shot hit below 115. The gum and the
    // flamethrower hit whatever the roll.
    const bool aimed = static_cast<float>(std::max(owner.accuracy, 0)) + reach * 100 > roll;
    if (!aimed && !owner.GumHelps() && !flamethrower) {
        return 0;
    }
    // A berserk shot has to pass a second test.
    if (owner.doBeserk && !owner.GumHelps() && !flamethrower &&
        static_cast<float>(owner.skill) + reach * kBerserkChance <= static_cast<float>(Percentile())) {
        // With a skill of 30 and a reach of 0.5 the berserk shot passes on rolls below 30 + 12.5 =
        // 42.5. DMGAdjustment raises the 0 of a miss to 1.
        return 0;
    }

    // Damage 24 at a reach of 0.5 gives a base of 12, or 48 when piercing. That base is also the
    // ceiling for the result, whatever dexterity does to it.
    const float base = engine::Round(reach * damage) * (owner.armourPiercing ? kPiercingFactor : 1);
    const float hit = RoundToTenth(AgainstDexterity(base, owner.accuracy, targetEnemyScript->dexterity));
    return hit < 1 ? 1 : std::min(hit, base);
}

} // namespace game
