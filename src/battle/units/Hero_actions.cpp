/*
 * Drives one squad member frame by frame from flags that other code raises, such as isRun, isDie
 * or isUse. OnFrame deals with revival and death first, and a member in either state, or in the
 * med bay, follows no further orders. Otherwise crouching, item use and movement come before
 * attacking. Gaits share a pattern: StartGait lowers the aim and clears isReady, and at the end
 * EndGait and StandReady restore the idle pose, the target and the aim. One flag in the squad
 * keeps the footsteps from being played by every member at once.
 */
#include "battle/units/Hero_actions.h"

#include "battle/flow/Dice.h"
#include "battle/units/Battlefield.h"
#include "battle/units/HeroAimScript.h"
#include "battle/units/ShootScript.h"
#include "board/GameState.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/SceneName.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"

namespace game {

using namespace units;

namespace {

/// The places in heroSounds of the footsteps on one kind of ground.
struct Footsteps {
    int run;
    int walk;
};

constexpr Footsteps kOnSand{0, 3};
constexpr Footsteps kOnStone{1, 4};
constexpr Footsteps kOnTiles{2, 5};
constexpr Footsteps kBootsOnLeaves{12, 13};
constexpr Footsteps kPawsOnLeaves{9, 10};

Footsteps FootstepsHere(bool paws)
{
    // Asked first, because the victory scene is settled without any mission details.
    if (InScene(SceneName::WinGameScene)) {
        return kOnStone;
    }
    switch (Battle().missionDetails->locationType) {
    case LocationTypeName::highway:
    case LocationTypeName::barracks:
    case LocationTypeName::industry:
    case LocationTypeName::town:
        return kOnStone;
    case LocationTypeName::lab:
        return kOnTiles;
    case LocationTypeName::jungle:
    case LocationTypeName::farm:
        return paws ? kPawsOnLeaves : kBootsOnLeaves;
    default:
        return kOnSand;
    }
}

/// Keeps the squad out of step.
float RandomPhase()
{
    constexpr float kLatestPhase = 0.5f;
    return engine::RandomFloat(0, kLatestPhase);
}

} // namespace

void Hero_actions::OnActivate()
{
    // A patient in the roster scene needs just the pose; health, stamina and ammo aren't set up.
    if (isMedBay && InScene(SceneName::RosterScene)) {
        animator->SetBool("isMedBay", true);
        return;
    }
    // AddBaseValues adds to maxHealth and maxStamina rather than setting them. A revived member
    // already has the base in them; with a base of 100, a second pass would leave him 100 too
    // high.
    if (!isRevived) {
        AddBaseValues();
    }
    health = maxHealth;
    UpdateHealth();
    UpdateStamina();
    isRevived = false;
    currentAmmo = maxAmmo;
}

void Hero_actions::AddBaseValues()
{
    const auto type = static_cast<ClassType>(classType);
    maxHealth += static_cast<float>(PlayerSquad::BaseHealth(type, prefabNum, stars));
    maxStamina += static_cast<float>(PlayerSquad::BaseStamina(type, prefabNum));
    // Stamina starts the battle empty, whereas health starts full.
    stamina = 0;
    isDisguised = kNotDisguised;
    // Keeps the values from before any effect in battle, as a reference to return to.
    startAccuracy = accuracy;
    startDexterity = dexterity;
}

void Hero_actions::OnFrame()
{
    // isRevived stays up for the length of the revival, so reviving keeps the routine from being
    // started again on each frame.
    if (isRevived && !reviving) {
        reviving = true;
        StartRoutine(WaitForReviveCompletion());
        return;
    }
    if (isMedBay) {
        return;
    }
    // Reading the flag lowers it, so the death is played once per order.
    if (std::exchange(isDie, false)) {
        DieAnime();
    }
    if (isDead) {
        // The body waits until the squad moves on. The exchange is reached only in that state and
        // lets SinkHero start a single time.
        if (BoardState() == GameState::SquadMoving && !std::exchange(isSinking, true)) {
            StartRoutine(SinkHero());
        }
        return;
    }

    FollowCrouchOrder();
    PlayUseAnimation();
    FollowMoveOrders();
    if ((fireTime > 0 || isThrow) && !isThrowing && !Battle().waveComplete) {
        AttackStep();
    } else {
        EndBurstAndTurn();
    }
}

void Hero_actions::FollowCrouchOrder()
{
    // The animator's own parameter serves as the memory of the last pose, so the target is dropped
    // and sought anew only when the order changes.
    if (IsFamiliar() || isCrouch == animator->GetBool("isCrouch")) {
        return;
    }
    DropTarget();
    if (Battle().enemiesAlive >= 1 && Battle().enemiesActive >= 1) {
        UpdateTarget();
    }
    animator->SetBool("isCrouch", isCrouch);
}

void Hero_actions::CrouchAnime() const
{
    animator->SetBool("isCrouch", true);
}

void Hero_actions::PlayUseAnimation()
{
    // The order is used up here, so the trigger fires once and not on every frame.
    const HeroActionTypes use = std::exchange(isUse, HeroActionTypes::none);
    if (use == HeroActionTypes::none) {
        return;
    }
    if (IsFamiliar()) {
        animator->SetTrigger("isEat");
    } else {
        animator->SetTrigger(use == HeroActionTypes::interact_a ? "isUseA" : "isUseB");
    }
}

void Hero_actions::FollowMoveOrders()
{
    if (isWalk) {
        WalkAnime();
    } else {
        animator->SetBool("isWalk", false);
    }
    if (isRun) {
        RunAnime();
    } else {
        animator->SetBool("isRun", false);
    }
    if (isCharge) {
        isReady = false;
        ChargeAnime();
    }
    if (std::exchange(isBeserk, false)) {
        isReady = false;
        BeserkerAnime();
    }
    if (isSettingTrap) {
        isReady = false;
        RunToLocationAnime();
    }
}

// The member marches on the spot while the scenery slides past.
void Hero_actions::WalkAnime()
{
    StartGait("isWalk", "Base Layer.walk");
    LoopFootsteps(FootstepsHere(IsFamiliar()).walk);
    if (Battle().missionStarted) {
        isWalk = false;
        EndGait("isWalk");
        StandReady();
    }
}

// The run onto the battlefield, or into the helicopter.
void Hero_actions::RunAnime()
{
    constexpr float kRampY = -2.5f;
    constexpr float kRampSlope = 0.5f;

    StartGait("isRun", "Base Layer.run");
    LoopFootsteps(FootstepsHere(IsFamiliar()).run);

    engine::SceneObject& figure = Object();
    const bool boarding = InScene(SceneName::WinGameScene);
    const float y = figure.LocalPosition().y;
    // The run goes up to kLineY in battle and up to 0 when boarding. On the ramp, from -2.5 on, it
    // rises half a unit per unit forward, about 1.25 in all.
    if (y < (boarding ? 0 : kLineY)) {
        const float climb = boarding && y >= kRampY ? kRampSlope : 0;
        const float step = runSpeed * engine::FrameTime();
        figure.SetPosition(figure.Position() + (figure.Forward() + figure.Up() * climb) * step);
        return;
    }

    isRun = false;
    EndGait("isRun");
    if (boarding) {
        isReady = true;
        figure.SetActive(false);
    } else {
        // The last step may overshoot by part of a frame's distance; this puts the whole squad
        // exactly on the line.
        figure.SetLocalPosition({figure.LocalPosition().x, kLineY, 0});
        StandReady();
    }
}

void Hero_actions::StartGait(std::string_view parameter, std::string_view state)
{
    SetAiming(false);
    isReady = false;
    animator->SetBool(parameter, true);
    // StartGait is called on every frame of the gait, and without this check the animation would
    // restart each time. EndGait lowers the flag for the next gait.
    if (!std::exchange(setFrame_, true)) {
        animator->Play(state, RandomPhase());
    }
}

void Hero_actions::EndGait(std::string_view parameter)
{
    audioData->Stop();
    animator->SetBool(parameter, false);
    animator->Play("Base Layer.idle", RandomPhase());
    setFrame_ = false;
}

// The first member to set off is heard for the whole squad.
void Hero_actions::LoopFootsteps(int sound) const
{
    // The flag belongs to the squad, so a member who finds it raised stays silent.
    if (!std::exchange(Squad().squadSoundOn, true)) {
        audioData->loop = true;
        audioData->Play(heroSounds.at(sound));
    }
}

void Hero_actions::StandReady()
{
    // The target is chosen before the aim comes on, because HeroAimScript resets its tilt while it
    // has no Target.
    UpdateTarget();
    SetAiming(true);
    isReady = true;
}

void Hero_actions::SetAiming(bool on) const
{
    if (AimScript) {
        AimScript->SetEnabled(on);
    }
}

engine::Vec3 Hero_actions::FieldPosition() const
{
    const engine::Vec3 feet = Object().LocalPosition();
    // The local y is moved by the wave's offset to give a place on the whole field, and height is
    // flattened to 0.
    return {feet.x, feet.y + WaveOffset(), 0};
}

// Never past the destination, however long the frame, and whatever has turned the member meanwhile.
void Hero_actions::StepToward(engine::Vec3 destination, float speed) const
{
    Face(Object(), destination);
    Object().SetPosition(engine::MoveTowards(Object().Position(), destination, speed * engine::FrameTime()));
}

void Hero_actions::PlaySound(int index) const
{
    PlayOnce(*audioData, heroSounds.at(index));
}

void Hero_actions::HideLaser() const
{
    if (weaponScript) {
        weaponScript->ShowBeam(false);
    }
}

bool Hero_actions::GumHelps() const
{
    // Without gum no chance is drawn. With a kBestChance of 80, the chance that the gum fails
    // would be 20.
    return useGum && !Chance(100 - kBestChance);
}

} // namespace game
