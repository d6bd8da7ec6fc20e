#pragma once

#include "battle/units/DamagedBy.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Label;
class MeshRenderer;
class Outline;
class SpriteRenderer;
} // namespace engine

namespace game {

class ColorBlinker;
class Floater;
class SizeBlinker;
class HeroAimScript;
class ShootScript;
class Zombie_actions;

/// The use animation that a squad member is to play next: smearing itself with gore, or taking something.
enum class HeroActionTypes { none, interact_a, interact_b };

/// Places in Hero_actions::heroSounds.
namespace hero_sound {
inline constexpr int kGrenadeCall = 6;
inline constexpr int kMortarCall = 7;
inline constexpr int kFamiliarHurt = 7;
inline constexpr int kFirstHurt = 8;
inline constexpr int kHurtCount = 3;
/// Followed by that of the other gender.
inline constexpr int kDeath = 14;
} // namespace hero_sound

/// What a skill or an item does to a member. Those that show a pooled effect are its tag too.
namespace hero_effect {
inline constexpr const char* kHeal = "healSparkles";
inline constexpr const char* kDisguise = "goreSplatters";
inline constexpr const char* kCharge = "kibbelSparkles";
inline constexpr const char* kLuckyShield = "luckyShield";
} // namespace hero_effect

/// A squad member on the battlefield. It never acts of its own accord: the board, the battle and the inventory set its
/// orders, and it carries them out frame by frame and reports back through isReady and isDead.
class Hero_actions : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    static constexpr int kNotDisguised = -1;
    /// In percent: the best that a disguise gets, and what the gore spray and the lucky gum promise.
    static constexpr int kBestChance = 99;
    /// The squad's place on the field.
    static constexpr float kLineY = -5;

    // Who it is.
    int heroID = 0;
    /// Its place in the player's roster.
    int rosterNum = 0;
    /// Its slot, which is also its lane.
    int squadNumber = 0;
    std::string heroName;
    std::string className;
    int classType = 0;
    /// A familiar's kind.
    int prefabNum = 0;
    int gender = 0;
    int rank = 0;
    int stars = 0;
    /// The ids of its armour.
    int head = 0;
    int body = 0;
    int legs = 0;

    // Its values.
    float health = 0;
    float maxHealth = 0;
    float stamina = 0;
    float maxStamina = 0;
    /// Earned in this mission.
    int xp = 0;
    int accuracy = 0;
    int startAccuracy = 0;
    int dexterity = 0;
    int startDexterity = 0;
    int strength = 0;
    int willpower = 0;
    /// The strength of its class skill, in percent.
    int skill = 0;
    /// The base of a familiar's bites.
    float damage = 0;
    float damageAdjustment = 0;
    int maxAmmo = 10;
    int currentAmmo = 0;
    float runSpeed = 0;
    /// How far a familiar reaches ahead.
    float frontY = 0;
    /// Replaces the weapon's tilt factor unless it is 0.
    float aimTest = 0;

    // Orders.
    /// The shots left in the burst.
    float fireTime = 0;
    bool armourPiercing = false;
    bool highExplosive = false;
    bool isThrow = false;
    bool flashbang = false;
    float grenadeMultiplier = 0;
    bool isCrouch = false;
    bool isWalk = false;
    bool isRun = false;
    bool isDie = false;
    HeroActionTypes isUse = HeroActionTypes::none;

    // What it is doing.
    /// It has nothing left to do in this turn. isDone marks the second before that.
    bool isReady = false;
    bool isDone = false;
    bool isAttack = false;
    bool isThrowing = false;
    bool isCharge = false;
    bool isSettingTrap = false;
    /// On its way back from a charge or a trap.
    bool endCharge = false;
    bool isBeserk = false;
    bool doBeserk = false;
    bool aimSet = false;
    bool waitingToFire = false;
    bool isDead = false;
    bool isSinking = false;
    bool isRevived = false;
    bool reviving = false;
    /// It has had its revive tile in this wave.
    bool alreadyRevived = false;
    bool isMedBay = false;
    int diedFacing = 0;

    // Skills and items.
    bool skillReady = false;
    bool skillActivated = false;
    /// The board has added this move's stamina.
    bool addedStamina = false;
    /// The chance in percent that its disguise outlasts a burst.
    int isDisguised = kNotDisguised;
    bool useKibbel = false;
    bool useSpray = false;
    bool useGum = false;
    /// A pooled effect is playing on it.
    bool effectOn = false;
    /// The damage of its antiviral darts, which turns into healing at the end of the turn.
    float AVHealthBonus = 0;

    // Its target.
    ObjectRef currentEnemy;
    engine::Ref<Zombie_actions> currentEnemyScript;
    bool enemyOutOfReach = false;

    // Its stat bar.
    ObjectRef healthFill;
    ObjectRef staminaFill;
    engine::Ref<engine::SpriteRenderer> fillRenderer;
    engine::Ref<ColorBlinker> blinker;
    /// Swells the fill whenever it gains health, for a heal of a few points hardly moves it.
    engine::Ref<SizeBlinker> healFlutter;
    engine::Color healthGreen = engine::Color::FromHex(0x63b935);
    engine::Color healthRed = engine::Color::FromHex(0xe0483a);
    ObjectRef hitText;
    float hitTextTotal = 0;
    engine::Ref<Floater> hitTextScript;
    engine::Ref<engine::Label> hitTextGUI;

    // Its figure.
    /// The skin is on bodyRenderer for a familiar, and on combinedRenderer for a human.
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    engine::Ref<engine::MeshRenderer> combinedRenderer;
    engine::Material uniform;
    engine::Ref<engine::Outline> effectScript;
    ObjectRef weaponContainerR;
    engine::Ref<ShootScript> weaponScript;
    /// Without one the member turns its whole body to aim.
    engine::Ref<HeroAimScript> AimScript;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioData;
    std::vector<engine::AudioClip> heroSounds;

    bool IsFamiliar() const { return className == "familiar"; }
    bool IsDisguised() const { return isDisguised != kNotDisguised; }
    /// One who has sunk into the ground is past help.
    bool CanBeRevived() const { return isDead && Object().IsSwitchedOn(); }
    /// Plays an entry of heroSounds once.
    void PlaySound(int index) const;
    /// Puts out a laser sight, if its weapon has one.
    void HideLaser() const;
    /// Switches the glow of the lucky gum, if its figure has one.
    void ShowOutline(bool shown) const;
    void CrouchAnime() const;

    /// These two redraw its bars.
    void UpdateHealth() const;
    void UpdateStamina() const;
    /// What a move brings in which it does not act.
    float StaminaRefill() const;
    /// Adds that refill. A full bar makes its skill ready.
    void CatchBreath();
    /// Empties the bar, so that its skill is no longer ready.
    void DrainStamina();
    /// `zombieType` is the attacker's class.
    void TakeDamage(float hitDamage, DamagedBy damagedBy, int zombieType);
    /// What every revive does: the member stands in its lane again, whole, disguised and counted among the living.
    void Revive();
    /// Plays the pooled whirl of a revive at its feet.
    void ShowReviveWind() const;

    /// Picks the nearest enemy and aims at it.
    void UpdateTarget();
    /// With the lucky gum, 99 bad outcomes in 100 are made good.
    bool GumHelps() const;

    void UseSkill();
    /// Sprays every enemy in turn.
    void SkillGunner();
    /// Disguises the squad.
    void SkillRecon();
    /// Fires until a shot is critical.
    void SkillSniper();
    /// Heals the squad by that many percent.
    void SkillMedic(int healAmount);
    /// Charges the nearest enemy.
    void SkillFamiliar();
    /// Applies one of hero_effect to slot `sn` after a wait. `offSet` moves (xyz) and tilts (w) its pooled effect.
    engine::Routine HeroUseEffect(int sn, std::string effectName, bool doEffect, engine::Vec4 offSet, int amount,
                                  float waitTime);
    /// Creeps to the battlefield's marker, sets a trap on its cell and comes back.
    void PlaceTrap();

private:
    void OnActivate() override;
    void OnFrame() override;

    void AddBaseValues();
    void FollowCrouchOrder();
    void PlayUseAnimation();
    void FollowMoveOrders();
    void WalkAnime();
    void RunAnime();
    void StartGait(std::string_view parameter, std::string_view state);
    void EndGait(std::string_view parameter);
    void LoopFootsteps(int sound) const;
    void StandReady();
    void SetAiming(bool on) const;
    /// Where it stands in the scrolling frame of the enemies and the effects.
    engine::Vec3 FieldPosition() const;
    void StepToward(engine::Vec3 destination, float speed) const;

    void AttackStep();
    bool NeedsNewTarget() const;
    bool HasEnemyInReach() const;
    bool IsTargetOutOfReach() const;
    void FindNearestEnemy();
    void SetTarget(Zombie_actions& enemy);
    void DropTarget();
    void AimAt(const Zombie_actions& target);
    void SetAimAngle(const Zombie_actions& target);
    bool AimsFromTheLeft(const Zombie_actions& target) const;
    float AimTilt(const Zombie_actions& target) const;
    void StretchBeam(const engine::SceneObject& target) const;
    engine::Routine WaitBeforeFiring();
    void SwitchWeapon(bool on);
    void FireAnime();
    void RaiseWeapon(std::string_view clip) const;
    void EndBurstAndTurn();
    void EndBurst();
    void RollDisguise();
    void LoseDisguise();
    void WearSkin(const engine::Material& skin) const;
    engine::Routine WaitForActionCompletion();
    void SpendAntiviralBonus();
    void HealByDart(Hero_actions& patient, float amount);

    void AttackAnime();
    engine::Routine WaitForAttackCompletion(float waitTime, float shots);
    void GetAllFamiliarEnemies(float damageMultiplier);
    void GrowlAt(Zombie_actions& enemy);
    void PounceOn(Zombie_actions& enemy);
    float BiteDamage(float base, const Zombie_actions& enemy) const;
    void StartCharge();
    void ChargeAnime();
    void BiteAtEndOfCharge(Zombie_actions& enemy);
    void EndCharge();

    void SetSkillReady(bool ready);
    void ShowSkillBanner() const;
    void BeserkerAnime();
    void EndSkill();
    void Heal(float amount);
    void PlayHeroEffect(int sn, const std::string& effectName, engine::Vec4 offSet);
    void SkillEffectText(float amount, bool percent);

    void ThrowAnime();
    engine::Routine ThrowGrenade();
    void FindTargets(const engine::SceneObject& grenadeExplosion);
    void GetAllHumanEnemies();
    void RunToLocationAnime();
    engine::Routine WaitForTrapPlacement();

    float DamageThroughDefences(float hitDamage, DamagedBy damagedBy) const;
    void ShowDamage(float hitDamage);
    void BringUpHitText();
    void RiskInfection(DamagedBy damagedBy) const;
    void HitAnime() const;
    void Fall();
    void DieAnime();
    void ShowFallenBar(bool fallen) const;
    engine::Routine SinkHero();
    engine::Routine WaitForReviveCompletion();

    /// Where a charge or a trap walk began.
    engine::Vec3 startChargePos_{0};
    /// The enemies that a berserk still has to spray, and how many there were at first.
    std::vector<engine::Ref<Zombie_actions>> reOrderedEnemies_;
    int reOrdererCount_ = 0;
    /// The walk or the run has been started at a phase of its own.
    bool setFrame_ = false;
    /// Choosing the target has aimed already.
    bool targetUpdated_ = false;
};

} // namespace game
