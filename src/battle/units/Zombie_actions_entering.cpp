/*
 * Brings an enemy onto the field when its object is switched on. OnActivate refills its health,
 * counts it as active and carries out the entry ordered in isEntering. Crawling and running in
 * only set a starting place outside the field and raise isWalk, whereas dropping in moves the
 * enemy by a tween and ends in DropInAnime. The order, startHealth and the position must therefore
 * be set before activation.
 */
#include "battle/units/Zombie_actions.h"

#include "battle/flow/EntryStyles.h"
#include "battle/units/Battlefield.h"
#include "core/EnemyClassName.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/scene/Tween.h"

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

} // namespace

void Zombie_actions::OnActivate()
{
    health = startHealth;
    UpdateHealth();
    if (!IsAnimal()) {
        animator->SetFloat("isCrawler", kUpright);
    }
    // TakeDamage takes this back when the enemy dies.
    ++Battle().enemiesActive;

    // The order is used up here, so a later activation without a new one plays no entry.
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
    // Lane 0 comes in from the left; every other lane comes in from the right.
    sidewaysPos = sidewaysPos == 0 ? kLeftOfField : kRightOfField;
    if (EntryBuildOf(static_cast<EnemyClassName>(classType)) == EntryBuild::PlainZombie) {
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
    constexpr float kShortestFall = 0.75f;
    constexpr float kLongestFall = 1;
    constexpr float kLandingSeconds = 0.65f;

    const engine::Vec2 spot = Object().LocalPosition();
    Object().SetLocalPosition({spot, kDropZ});
    isDropIn = true;
    const bool isHeavy = Is(zombieTank) || Is(zombieInfectedTank) || Is(zombieCrocodile) || Is(zombieBlackBear);
    // A heavy enemy claims the stomper's place if it is free; JumpDamage gives it up again.
    if (isHeavy && !Battle().currentStomper) {
        Battle().currentStomper = Object();
    }

    const float seconds = engine::RandomFloat(kShortestFall, kLongestFall);
    engine::Tween(Object(), seconds).MoveLocal({spot, 0}).Easing(engine::Ease::QuartIn).OnComplete([this] {
        DropInAnime();
    });
    // The landing animation starts 0.65 seconds before touchdown: a fall of 0.9 seconds triggers
    // it at 0.25. The shortest fall still leaves 0.1, so the wait cannot turn negative.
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
    // Only the row of the plan is set, so the lane must already be there.
    futurePos.y = 1;
    currentPos = kBehindField;
    Object().SetLocalPosition({Object().LocalPosition().x, field::RowY(kBehindField, Battle().currentWave), 0});
    isWalk = true;
    BreakIntoRun();
}

} // namespace game
