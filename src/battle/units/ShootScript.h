#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "heroes/WeaponType.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Line;
class ParticleSystem;
} // namespace engine

namespace game {

class Hero_actions;
class Projectile;
class Zombie_actions;

/// The weapons with a rule of their own, by weaponID.
namespace weapon_ids {
inline constexpr std::array kPenetrating{23, 84};
inline constexpr std::array kHeldCentrally{28, 48, 89, 109};
inline constexpr std::array kHeldLikeMachineGuns{60, 61};
/// The best antiviral weapons, and their upgrades.
inline constexpr std::array kSelfHealers{59, 60};
inline constexpr std::array kSquadHealers{120, 121};
} // namespace weapon_ids

/// A weapon: its catalogue record, and its firing. While its owner has it switched on it fires at its own rate, decides
/// for each shot between critical hit, hit and miss, and sends the damage on its way in a pooled projectile.
class ShootScript : public engine::Behaviour {
public:
    /// Places in audioClip. A familiar has its bite and its growl there.
    static constexpr int kShotSound = 0;
    static constexpr int kTailSound = 1;
    /// The share of an antiviral weapon's damage that each of its owner's stars turns into health.
    static constexpr float kHealingPerStar = 0.1f;

    // The catalogue record.
    std::string weaponName;
    int weaponID = 0;
    WeaponType weaponType = WeaponType::none;
    engine::Sprite sprite;
    float damage = 0;
    /// A shot every 72 / rateOfFire seconds.
    float rateOfFire = 1;
    int bulletBurst = 1;
    /// A projectile covers velocity / 60 units a second.
    float velocity = 0;
    float weight = 0;
    int maxAmmo = 0;
    /// From 4 on it does full damage in every row.
    int range = 0;
    int rarity = 0;
    int starType = 0;
    /// The chance in percent for the burst under way.
    int criticalHit = 0;

    // Its kind and its attachments.
    bool shotgun = false;
    bool singleshot = false;
    bool flamethrower = false;
    bool antiviral = false;
    bool knife = false;
    bool crossbow = false;
    /// The jaws of a familiar.
    bool growl = false;
    bool criticalShot = false;
    bool silencer = false;
    bool redDot = false;
    bool laser = false;

    // Its model. The barrel points along -x.
    engine::Ref<engine::SceneObject> tracerSpawnPoint;
    engine::Ref<engine::ParticleSystem> bulletcasingSystem;
    /// The spray of an antiviral weapon, and the beam of a laser sight.
    engine::Ref<engine::ParticleSystem> stream;
    engine::Ref<engine::Line> beam;
    engine::AnimatorController animeController;
    engine::Ref<engine::AudioSource> audioData;
    std::vector<engine::AudioClip> audioClip;

    // The burst.
    engine::Ref<Hero_actions> heroScript;
    engine::Ref<Zombie_actions> targetEnemyScript;
    /// The damage of the latest shot.
    float damageAdjustment = 0;

    bool IsOneOf(std::span<const int> ids) const;
    /// The accuracy that its red dot and its laser add.
    int SightBonus() const { return (redDot ? kAccuracyPerSight : 0) + (laser ? kAccuracyPerSight : 0); }
    /// The chance in percent that its stars give a weapon with criticalShot. A long range adds to it.
    int CriticalChance() const { return rarity * kCriticalPerStep; }

    /// The next shot is a first shot again, whose path the others follow.
    void ForgetFirstShot() { firstShots_ = {}; }
    /// Does nothing without a laser sight.
    void ShowBeam(bool shown) const;
    /// Works out damageAdjustment for one ordinary shot at the target.
    void DMGAdjustment();

private:
    static constexpr int kAccuracyPerSight = 5;
    /// For each star, and for each row of range beyond the field.
    static constexpr int kCriticalPerStep = 5;

    struct FirstShot {
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 velocity;
    };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    bool IsAutomatic() const { return !shotgun && !crossbow && !singleshot && !growl; }
    bool IsSniperSkill() const;
    /// A safety net: the owner switches its weapon off before it throws.
    void FireDuringThrow();
    void Fire();
    void FireProjectile();
    void FireTracer();
    void FirePellets();
    bool CanBeCritical() const;
    bool GumRoll() const;
    bool ChanceRoll() const;
    void SpendRound(bool critical);
    void ShowMuzzleFlash(engine::Quat rotation) const;
    Projectile& Load(std::string_view tag, float share) const;
    Projectile& LoadBullet(float share) const;
    void Launch(Projectile& projectile, int pellet, engine::Vec3 firstDirection, engine::Vec3 direction);
    float HighExplosiveDamage() const;
    float BulletDamage() const;

    /// One for each of a shotgun's pellets.
    std::array<std::optional<FirstShot>, 3> firstShots_;
};

} // namespace game
