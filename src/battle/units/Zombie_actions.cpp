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
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace game {

using namespace units;
using enum EnemyClassName;

namespace {

/// The values of the animation parameter "isCrawler".
constexpr float kUpright = 1;
constexpr float kCrawling = 2;

/// The lanes and the row outside the field from which enemies come in.
constexpr int kLeftOfField = -2;
constexpr int kRightOfField = 6;
constexpr float kBehindField = -2;

int RandomGroan()
{
    constexpr int kGroans = 3;
    return zombie_sound::kFirstGroan + engine::RandomInt(0, kGroans);
}

} // namespace

bool Zombie_actions::IsAnimal() const
{
    return classType >= static_cast<int>(zombieBoar);
}

bool Zombie_actions::IsBoss() const
{
    return Is(zombieOverlord) || classType >= static_cast<int>(zombieCrocodileBoss);
}

void Zombie_actions::OnActivate()
{
    health = startHealth;
    UpdateHealth();
    if (!IsAnimal()) {
        animator->SetFloat("isCrawler", kUpright);
    }
    ++Battle().enemiesActive;

    switch (std::exchange(isEntering, EnteringType::none)) {
    case EnteringType::crawl:
        CrawlIn();
        break;
    case EnteringType::jump:
        DropIn();
        break;
    case EnteringType::emerge:
        animator->SetTrigger("isEmerge");
        break;
    case EnteringType::run:
        RunIn();
        break;
    case EnteringType::none:
        break;
    }
    HideCoveredHealthBar();
}

void Zombie_actions::CrawlIn()
{
    sidewaysPos = sidewaysPos == 0 ? kLeftOfField : kRightOfField;
    if (Is(zombie) || Is(zombiePolice) || Is(zombieSoldier) || Is(zombieInfected)) {
        animator->SetController(Battle().crawlAnimeController);
        animator->SetFloat("isCrawler", kCrawling);
        isCharger = true;
    }
    Object().SetLocalPosition({field::LaneX(static_cast<float>(sidewaysPos)), Object().LocalPosition().y, 0});
    isWalk = true;
    isCrawlIn = true;
}

void Zombie_actions::DropIn()
{
    constexpr float kDropZ = -5;
    constexpr float kLandingSeconds = 0.65f;

    const engine::Vec2 spot = Object().LocalPosition();
    Object().SetLocalPosition({spot, kDropZ});
    isDropIn = true;
    const bool isHeavy = Is(zombieTank) || Is(zombieInfectedTank) || Is(zombieCrocodile) || Is(zombieBlackBear);
    if (isHeavy && !Battle().currentStomper) {
        Battle().currentStomper = Object();
    }

    const float seconds = engine::RandomFloat(0.75f, 1);
    engine::Tween(Object(), seconds).MoveLocal({spot, 0}).Easing(engine::Ease::QuartIn).OnComplete([this] {
        DropInAnime();
    });
    StartRoutine(TriggerLanding(seconds - kLandingSeconds));
}

engine::Routine Zombie_actions::TriggerLanding(float waitTime)
{
    co_await engine::Seconds(waitTime);
    animator->SetTrigger(IsAnimal() ? "isStomp" : "isJump");
}

void Zombie_actions::DropInAnime()
{
    Object().SetLocalPosition(PlannedPosition());
    if (!currentHero) {
        UpdateTarget();
    }
    FaceTarget();
    isReady = true;
    isDropIn = false;
    hasTurned_ = false;
}

void Zombie_actions::RunIn()
{
    constexpr float kRunPace = 3;

    futurePos.y = 1;
    currentPos = kBehindField;
    Object().SetLocalPosition({Object().LocalPosition().x, field::RowY(kBehindField, Battle().currentWave), 0});
    isWalk = true;
    isRun = true;
    walkSpeed = originalSpeed * kRunPace;
}

// Of two enemies in a line, the one behind loses its bar when the one in front stands taller.
void Zombie_actions::HideCoveredHealthBar() const
{
    const auto row = static_cast<int>(futurePos.y);
    if (row < 1 || row > field::kFrontRow) {
        return;
    }
    const auto occupant = [this](int inRow) -> const Zombie_actions* {
        const bool exists = inRow >= 1 && inRow <= field::kFrontRow;
        return exists ? Battle().enemyAtPosition.at(inRow - 1).at(static_cast<int>(futurePos.x)).Get() : nullptr;
    };
    if (const auto* behind = occupant(row - 1); behind && behind->aimPosGroup < aimPosGroup) {
        behind->healthBarObject->SetActive(false);
    } else if (const auto* ahead = occupant(row + 1); ahead && aimPosGroup < ahead->aimPosGroup) {
        healthBarObject->SetActive(false);
    }
}

void Zombie_actions::OnFrame()
{
    if (isDead) {
        if (BoardState() == GameState::SquadMoving && !isSinking) {
            LeaveField();
        }
        if (wakeUp == 0 && !isWakeUp) {
            return;
        }
    }

    if (std::exchange(isAttack, false)) {
        // The turn's spitter picks its target by its line of fire.
        if (Battle().currentSpitter != &Object() || currentPos >= field::kFrontRow) {
            UpdateTarget();
        }
        AttackAnime();
    }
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
    isSinking = true;
    Object().SetParent(Battle().DeadSquadHolder, engine::Keep::WorldPose);
    SetEnabled(false);
}

void Zombie_actions::WalkAnime()
{
    engine::SceneObject& figure = Object();
    const engine::Vec3 cell = PlannedPosition();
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
        Voice(RandomGroan());
    }

    const engine::Vec3 onGround{engine::Vec2(figure.LocalPosition()), 0};
    if (onGround == cell) {
        EndWalk();
    } else {
        figure.SetLocalPosition(engine::MoveTowards(onGround, cell, walkSpeed * engine::FrameTime()));
    }
}

void Zombie_actions::EndWalk()
{
    Object().SetLocalPosition(PlannedPosition());
    FaceTarget();
    const bool strikes = isRun && hitsAfterCharge && HasLivingTarget();
    if (isRun) {
        walkSpeed = originalSpeed;
    }
    isWalk = isRun = setFrame_ = hasTurned_ = false;
    animator->SetBool("isRun", false);
    SetSolid(true);

    sidewaysPos = static_cast<int>(futurePos.x);
    currentPos = std::trunc(futurePos.y);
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
        animator->Play("Base Layer.idle", engine::RandomFloat(0, 0.5f));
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

    ActionManager& battle = Battle();
    wakeUp = 0;
    const auto& occupant = battle.enemyAtPosition.at(static_cast<int>(currentPos) - 1).at(sidewaysPos);
    if ((occupant && occupant != this) || battle.CheckForExistingTrap(sidewaysPos, currentPos)) {
        isBite = false;
        isReady = true;
        return;
    }

    SwitchOffStunned();
    isFlashed = isDie = isDead = false;
    isStunned = 0;
    health = startHealth * 0.5f;
    UpdateHealth();
    StayInCell();
    SetSolid(true);
    ++battle.enemiesAlive;
    ++battle.enemiesActive;

    Voice(RandomGroan());
    animator->SetTrigger("isWakeUp");
    StandOut(true);
    healthScript->RepositionHealthBar();
    healthBarObject->SetActive(true);
    StartRoutine(PartialSinkEnemy(kStirSeconds, kRiseSeconds, -dieDepth, true));
    HideCoveredHealthBar();
}

void Zombie_actions::UpdateTarget()
{
    Hero_actions* nearest = nullptr;
    float nearestX = 10;
    for (Hero_actions* hero : LivingMembers()) {
        const float x = std::abs(hero->Object().LocalPosition().x - Object().LocalPosition().x);
        if (hero->Object().IsActive() && !hero->IsDisguised() && x < nearestX) {
            nearest = hero;
            nearestX = x;
        }
    }
    if (nearest) {
        SetTarget(nearest);
    } else {
        CheckCanSpit(false);
    }
}

void Zombie_actions::SetTarget(Hero_actions* hero)
{
    currentHeroScript = hero;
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

void Zombie_actions::UpdateHealth() const
{
    if (healthBar) {
        healthBar->SetFillAmount(health / startHealth);
    }
}

void Zombie_actions::ShowIcon(StatusIcon icon, bool shown) const
{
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
    if (!trappedBy) {
        ShowIcon(held, false);
    }
}

} // namespace game
