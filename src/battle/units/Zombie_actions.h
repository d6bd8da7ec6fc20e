#pragma once

#include "battle/flow/EnteringType.h"
#include "battle/units/DamagedBy.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class AudioSource;
class Image;
class Label;
} // namespace engine

namespace game {

enum class EnemyClassName;
class Floater;
class HealthBar;
class Hero_actions;

/// The marks over an enemy's head, in the order of Zombie_actions::stunned.
enum class StatusIcon { firstStun, secondStun, lostSight, critical, held };

/// An enemy on the battlefield: zombie, animal or boss. The battle plans its turn and sets its orders; it carries them
/// out frame by frame and reports back through isReady and isDead.
class Zombie_actions : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    static constexpr const char* kTag = "enemy";

    // Who it is.
    int enemyID = 0;
    int classType = 0;
    std::string enemyName;
    std::string className;
    int rank = 0;
    int willpower = 0;

    // Its values.
    float startHealth = 0;
    float health = 0;
    float damage = 0;
    /// The last damage that it worked out against a hero.
    float damageAdjustment = 0;
    int accuracy = 0;
    int dexterity = 0;
    int strength = 0;
    float walkSpeed = 0;
    float originalSpeed = 0;

    // Its roles.
    bool isScreamer = false;
    /// Runs to the front row once it is hurt.
    bool isCharger = false;
    bool hitsAfterCharge = false;
    bool isSpitter = false;
    bool isGasser = false;
    bool isStomper = false;
    bool isSpawner = false;
    bool isExploder = false;

    // Its place.
    /// The lane and the row; both are -1 while it waits to enter.
    int sidewaysPos = 0;
    float currentPos = 0;
    /// The lane and the row planned for this turn.
    engine::Vec2 futurePos{0};
    ObjectRef currentHero;
    engine::Ref<Hero_actions> currentHeroScript;

    // Orders.
    /// How it comes onto the field when it is next switched on.
    EnteringType isEntering = EnteringType::none;
    bool isWalk = false;
    bool isRun = false;
    bool isAttack = false;
    bool isWakeUp = false;

    // What it is doing.
    bool isActiveInWave = true;
    /// It has finished its part of the enemy turn.
    bool isReady = false;
    bool hasMoved = false;
    bool hasAttacked = false;
    /// The attack under way is gas, a scream or a spit.
    bool isBite = false;
    bool isScream = false;
    bool isSpit = false;
    bool isDropIn = false;
    bool isCrawlIn = false;
    /// The enemy turns that it still has to sit out.
    int isStunned = 0;
    /// A flashbang has put an end to its special attacks.
    bool isFlashed = false;
    ObjectRef trappedBy;
    bool criticallyHit = false;
    bool isDie = false;
    bool isDead = false;
    DamagedBy diedBy = DamagedBy::Bullet;
    /// The enemy turns until it rises from the dead; 0 for never.
    int wakeUp = 0;
    bool isSinking = false;

    // Its health bar and hit number.
    ObjectRef healthBarObject;
    engine::Ref<HealthBar> healthScript;
    engine::Ref<engine::Image> healthBar;
    std::array<engine::Ref<engine::Image>, 5> stunned;
    ObjectRef hitText;
    float hitTextTotal = 0;
    engine::Ref<Floater> hitTextScript;
    engine::Ref<engine::Label> hitTextGUI;

    // Its figure.
    ObjectRef head;
    /// Where explosive rounds burst.
    ObjectRef aim;
    ObjectRef mouth;
    /// How tall it stands, from 0 (flat on the ground) to 4 (a giant).
    int aimPosGroup = 0;
    /// How far its body reaches ahead.
    float frontY = 0;
    /// How far beside its lane a trap closes on it.
    float trapX = 0;
    /// How deep its body sinks, and how flat an animal's becomes.
    float dieDepth = 0.25f;
    float dieScale = 1;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioData;

    bool Is(EnemyClassName kind) const { return classType == static_cast<int>(kind); }
    bool IsAnimal() const;
    /// The overlord and the three giant animals, whom no single blow can kill.
    bool IsBoss() const;
    void ShowIcon(StatusIcon icon, bool shown) const;
    /// Hides the marks over its head, but for that of a trap.
    void SwitchOffStunned() const;
    /// Makes its own cell its plan for this turn.
    void StayInCell() { futurePos = {static_cast<float>(sidewaysPos), currentPos}; }

    /// Its next walk is a run.
    void BreakIntoRun();

    /// Turns to the nearest squad member that it can see.
    void UpdateTarget();
    /// Looks for a squad member in its line of fire and turns to it.
    bool CheckCanSpit(bool checkDisguised);
    /// Hurts the whole squad at the end of a stomp.
    void JumpDamage();

    void UpdateHealth() const;
    void TakeDamage(float hitDamage, DamagedBy damagedBy);
    /// Takes the body off the field after a wait.
    engine::Routine SinkEnemy(float sinkWait);
    /// Buries the dead that lie in its way.
    void CheckDeadZombiePos() const;

private:
    void OnActivate() override;
    void OnFrame() override;

    void CrawlIn();
    void DropIn();
    void RunIn();
    engine::Routine TriggerLanding(float waitTime);
    void DropInAnime();
    void HideCoveredHealthBar() const;
    void LeaveField();
    void WalkAnime();
    void EndWalk();
    void WakeUpAnime();
    void SetTarget(Hero_actions* hero);
    bool HasLivingTarget();
    void FaceTarget();
    engine::Vec3 PlannedPosition() const;
    void SetSolid(bool solid) const;
    void Voice(int sound) const;
    void Groan() const;
    void Snarl() const;

    void AttackAnime();
    bool StartAttack();
    void Gas();
    bool Stomp();
    bool Scream();
    bool Spit();
    bool Spawn();
    void Strike();
    bool TakeTurnAs(ObjectRef& holder, bool able) const;
    void EmitRing(engine::SceneObject& ring, const engine::SceneObject& source, float seconds) const;
    engine::Routine CreateSpit();
    void AwaitAttack(bool checkForHero);
    engine::Routine WaitForAttackCompletion(engine::Ref<Hero_actions> hero, bool checkForHero);
    void DealAttackDamage(Hero_actions* hero);
    float DamageAgainst(const Hero_actions& hero, float share);

    void BringUpHitText();
    void ShowHit(float amount, DamagedBy damagedBy);
    void ShowHeldIcon(bool fades) const;
    void HitAnime(DamagedBy damagedBy) const;
    void DieAnime(DamagedBy damagedBy);
    /// Only the living are edged with ink and lit in their own colours, so that the fallen fade into the ground and the
    /// living stand out in front of them.
    void StandOut(bool living) const;
    bool ExplodesOnDeath() const;
    void FindExplosionTargets(const engine::SceneObject& grenadeExplosion) const;
    engine::Routine PartialSinkEnemy(float sinkWait, float sinkTime, float depth, bool rising);

    /// It has turned toward the cell of this walk.
    bool hasTurned_ = false;
    /// The run has been started at a phase of its own.
    bool setFrame_ = false;
};

} // namespace game
