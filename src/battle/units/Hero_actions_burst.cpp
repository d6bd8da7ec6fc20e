#include "battle/units/Hero_actions.h"

#include "battle/flow/Dice.h"
#include "battle/units/Battlefield.h"
#include "battle/units/HeroAimScript.h"
#include "battle/units/ShootScript.h"
#include "battle/units/Zombie_actions.h"
#include "board/GameState.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

using namespace units;

void Hero_actions::AttackStep()
{
    isReady = false;
    const bool mayLook = !isBeserk && !doBeserk && Battle().enemiesActive >= 1;
    if (NeedsNewTarget() && mayLook && (!IsFamiliar() || HasEnemyInReach())) {
        UpdateTarget();
        targetUpdated_ = true;
    }
    if (isRevived || reviving) {
        return;
    }

    if (isThrow) {
        isThrowing = true;
        ThrowAnime();
    } else if (IsFamiliar()) {
        AttackAnime();
    } else if (aimSet) {
        FireAnime();
    } else if (!waitingToFire) {
        if (AimScript && currentEnemyScript && !targetUpdated_) {
            SetAimAngle(*currentEnemyScript);
        }
        targetUpdated_ = false;
        // He raises the weapon from the low ready while he takes aim.
        if (animator->IsInState("idle")) {
            animator->SetTrigger("isAim");
        }
        StartRoutine(WaitBeforeFiring());
    }
}

engine::Routine Hero_actions::WaitBeforeFiring()
{
    constexpr float kAimSeconds = 0.25f;

    waitingToFire = true;
    co_await engine::Seconds(kAimSeconds);
    aimSet = true;
    waitingToFire = false;
}

void Hero_actions::SwitchWeapon(bool on)
{
    weaponScript->heroScript = this;
    weaponScript->SetEnabled(on);
}

void Hero_actions::FireAnime()
{
    RaiseWeapon(highExplosive ? "launch" : "fire");
    SwitchWeapon(true);
    animator->SetBool(highExplosive ? "isLaunch" : "isFire", true);
}

// The first shot of a burst leaves before the animator has posed this frame, and flies where the barrel points. So a
// burst with no time to take aim first, such as another at the same target, raises the weapon at once.
void Hero_actions::RaiseWeapon(std::string_view clip) const
{
    constexpr std::array kRaised{"aim", "fire", "launch", "crouch"};

    if (weaponScript->IsEnabled() ||
        std::ranges::any_of(kRaised, [&](const char* state) { return animator->IsInState(state); })) {
        return;
    }
    animator->Play(clip);
    animator->ShowStatePose();
    if (AimScript && AimScript->IsActive()) {
        AimScript->Tilt();
    }
}

void Hero_actions::EndBurstAndTurn()
{
    if (fireTime > 0 || isAttack || isCharge || !ActionManager::Instance || !Battle().missionStarted) {
        return;
    }
    if (doBeserk) {
        BeserkerAnime();
        return;
    }
    if (weaponScript && weaponScript->IsEnabled() && !skillActivated) {
        EndBurst();
    }
    if (BoardState() == GameState::PlayerTurn && !isDone && !isReady && !isBeserk) {
        isDone = true;
        StartRoutine(WaitForActionCompletion());
    }
}

void Hero_actions::EndBurst()
{
    if (IsDisguised()) {
        RollDisguise();
    }
    animator->SetBool(IsFamiliar() ? "isAttack" : "isFire", false);
    animator->SetBool(IsFamiliar() ? "isAttackGrowl" : "isLaunch", false);
    armourPiercing = false;
    highExplosive = false;
    fireTime = 0;

    if (currentEnemyScript && currentEnemyScript->isDead) {
        DropTarget();
        aimSet = false;
        weaponScript->targetEnemyScript = nullptr;
    }
    SwitchWeapon(false);
    HideLaser();
    FinishItemAction();
}

// Every burst may give a disguised member away, and wears the disguise down. The gore spray's does not wear.
void Hero_actions::RollDisguise()
{
    constexpr int kWearPerBurst = 10;

    const int quiet = weaponScript->silencer ? isDisguised + isDisguised / 2 : isDisguised;
    const int chance = useSpray ? kBestChance : std::min(quiet, kBestChance);
    const bool noticed = Percentile() >= chance;
    if (!useSpray) {
        isDisguised -= kWearPerBurst;
    }
    if (noticed || isDisguised <= 0) {
        LoseDisguise();
    }
}

void Hero_actions::LoseDisguise()
{
    isDisguised = kNotDisguised;
    useSpray = false;
    WearSkin(uniform);
}

void Hero_actions::WearSkin(const engine::Material& skin) const
{
    (IsFamiliar() ? bodyRenderer : combinedRenderer)->SetMaterial(skin);
}

engine::Routine Hero_actions::WaitForActionCompletion()
{
    // Its last shots are still in the air.
    constexpr float kSettleSeconds = 1;

    co_await engine::Seconds(kSettleSeconds);
    HideLaser();
    if (AVHealthBonus > 0) {
        SpendAntiviralBonus();
    }
    isReady = true;
    isDone = false;
}

// The best antiviral weapons turn a tenth of their damage for each star into health: upgraded, for the whole squad.
void Hero_actions::SpendAntiviralBonus()
{
    const float healing = AVHealthBonus * (static_cast<float>(stars) * ShootScript::kHealingPerStar);
    if (weaponScript->IsOneOf(weapon_ids::kSelfHealers)) {
        HealByDart(*this, engine::Round(healing));
    } else if (weaponScript->IsOneOf(weapon_ids::kSquadHealers)) {
        for (Hero_actions* member : LivingMembers()) {
            HealByDart(*member, std::max(1.0f, engine::Round(healing / static_cast<float>(Battle().squadAlive))));
        }
    }
}

void Hero_actions::HealByDart(Hero_actions& patient, float amount)
{
    AVHealthBonus = 0;
    patient.Heal(amount);
    patient.SkillEffectText(amount, false);
    if (!patient.effectOn) {
        patient.PlayHeroEffect(patient.squadNumber, hero_effect::kHeal, engine::Vec4(0));
    }
}

} // namespace game
