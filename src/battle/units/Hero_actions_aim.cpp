#include "battle/units/Hero_actions.h"

#include "battle/units/Battlefield.h"
#include "battle/units/HeroAimScript.h"
#include "battle/units/ShootScript.h"
#include "battle/units/Zombie_actions.h"
#include "core/Constants.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Line.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

using namespace units;

namespace {

/// How far to the right of its owner's middle a weapon's barrel lies.
float BarrelOffset(const ShootScript& weapon)
{
    constexpr float kInTheHands = 0.42f;
    constexpr float kBeforeTheBelly = 0.07f;
    constexpr float kAtTheHip = 0.27f;
    constexpr float kAtTheShoulder = 0.67f;

    if (weapon.weaponType == WeaponType::pistol) {
        return kInTheHands;
    }
    if (weapon.IsOneOf(weapon_ids::kHeldCentrally)) {
        return kBeforeTheBelly;
    }
    if (weapon.weaponType == WeaponType::hmg || weapon.IsOneOf(weapon_ids::kHeldLikeMachineGuns)) {
        return kAtTheHip;
    }
    return kAtTheShoulder;
}

/// The share of an enemy's aim offset by which the chest tilts with this weapon.
float TiltFactor(const ShootScript& weapon)
{
    constexpr float kHeldCentrally = 0.75f;
    constexpr std::array kByType{0.8f, 1.0f, 0.8f, 0.95f, 0.95f, 0.75f, 0.75f};

    return weapon.IsOneOf(weapon_ids::kHeldCentrally) ? kHeldCentrally
                                                      : kByType.at(static_cast<std::size_t>(weapon.weaponType));
}

} // namespace

void Hero_actions::UpdateTarget()
{
    FindNearestEnemy();
    if (!currentEnemyScript || currentEnemyScript->isDead) {
        DropTarget();
    } else {
        AimAt(*currentEnemyScript);
    }
    if (IsFamiliar()) {
        enemyOutOfReach = IsTargetOutOfReach();
    }
}

// The nearest row wins, then the nearest lane, then the enemy met first. Unless its skill is on, a familiar looks only
// at the three cells in front of it.
void Hero_actions::FindNearestEnemy()
{
    constexpr float kFar = 10;
    constexpr float kBiteReach = 2;

    const bool tethered = IsFamiliar() && !skillActivated;
    float nearestY = tethered ? 0 : kFar;
    float nearestX = kFar;
    for (Zombie_actions* enemy : ActiveEnemies()) {
        if (enemy->isDead && Battle().enemiesAlive != 0) {
            continue;
        }
        const engine::Vec3 place = enemy->Object().LocalPosition();
        const float y = engine::Round(place.y - WaveOffset());
        if (y > nearestY && enemy->currentPos != field::kFrontRow) {
            continue;
        }
        if (y < nearestY) {
            nearestX = kFar;
        }
        nearestY = y;

        const float x = std::abs(engine::Round(place.x - Object().LocalPosition().x));
        if (x < nearestX && (!tethered || x <= kBiteReach)) {
            nearestX = x;
            SetTarget(*enemy);
        }
    }
}

void Hero_actions::SetTarget(Zombie_actions& enemy)
{
    currentEnemyScript = enemy;
    currentEnemy = enemy.Object();
    if (!IsFamiliar() && weaponScript) {
        weaponScript->targetEnemyScript = enemy;
    }
}

void Hero_actions::DropTarget()
{
    if (AimScript) {
        AimScript->Target = nullptr;
    }
    currentEnemyScript = nullptr;
    currentEnemy = nullptr;
}

bool Hero_actions::NeedsNewTarget() const
{
    return !currentEnemy || !currentEnemyScript || !currentEnemy->IsActive() || currentEnemyScript->isDead;
}

bool Hero_actions::HasEnemyInReach() const
{
    const auto isHeld = [](int lane) { return Battle().Occupant(lane, field::kFrontRow) != nullptr; };
    return isHeld(squadNumber - 1) || isHeld(squadNumber) || isHeld(squadNumber + 1);
}

bool Hero_actions::IsTargetOutOfReach() const
{
    return !currentEnemy || !currentEnemyScript || currentEnemyScript->currentPos < field::kFrontRow ||
           std::abs(currentEnemyScript->sidewaysPos - squadNumber) > 1;
}

void Hero_actions::AimAt(const Zombie_actions& target)
{
    if (AimScript) {
        SetAimAngle(target);
    } else {
        Face(Object(), target.Object().Position());
    }
}

void Hero_actions::SetAimAngle(const Zombie_actions& target)
{
    constexpr int kSteadyAccuracy = 100;
    constexpr float kShakePerPointShort = 0.5f;
    constexpr float kDegreesPerShake = 0.1f;

    aimSet = false;
    weaponScript->ForgetFirstShot();
    // A raised weapon stays at its shoulder until it is lowered again, since the clip that holds it there goes on.
    constexpr std::array kRaised{"aim", "fire", "launch", "crouch"};
    if (std::ranges::none_of(kRaised, [&](const char* state) { return animator->IsInState(state); })) {
        animator->SetBool("leftShoulder", AimsFromTheLeft(target));
    }
    const bool leftShoulder = animator->GetBool("leftShoulder");
    const float barrel = BarrelOffset(*weaponScript) * (leftShoulder ? -1.0f : 1.0f);
    Face(Object(), target.Object().Position() - engine::kRight * barrel);

    AimScript->Target = target.Object();
    AimScript->TargetPos = AimTilt(target);
    if (fireTime != 0 && accuracy < kSteadyAccuracy) {
        const float shake = static_cast<float>(kSteadyAccuracy - accuracy) * kShakePerPointShort;
        AimScript->TargetPos += engine::RandomFloat(-shake, shake) * kDegreesPerShake;
    }

    StretchBeam(target.Object());
    if (currentEnemyScript) {
        weaponScript->targetEnemyScript = currentEnemyScript;
    }
}

// The camera sees the squad from behind and above, from the middle: a weapon at the right shoulder aimed to the left of
// the camera's line through its owner would lie across his head. Then it goes to the left shoulder, if the muzzle shows
// plainly further from the head there.
bool Hero_actions::AimsFromTheLeft(const Zombie_actions& target) const
{
    constexpr float kHeadHeight = 1.9f;
    constexpr float kReach = 1.9f;
    constexpr float kAside = 0.55f;
    constexpr float kPlainlyFurther = 1.25f;

    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) {
        return false;
    }
    const engine::SceneObject& figure = Object();
    const engine::Vec3 feet = figure.Position();
    const engine::Vec3 up = figure.ToWorld(engine::kUp) - feet;
    const engine::Vec3 toTarget = target.Object().Position() - feet;
    const engine::Vec3 ahead =
        engine::Normalized(toTarget - up * glm::dot(toTarget, up) / glm::dot(up, up)) * glm::length(up);
    engine::Vec3 right = glm::cross(up, ahead) / glm::length(up);
    if (glm::dot(right, engine::kRight) < 0) {
        right = -right;
    }
    const engine::Vec3 head = feet + up * kHeadHeight;
    const float middle = camera->WorldToViewport(head).x;
    const auto gap = [&](float side) {
        return std::abs(camera->WorldToViewport(head + ahead * kReach + right * (side * kAside)).x - middle);
    };
    return gap(-1) > gap(1) * kPlainlyFurther;
}

float Hero_actions::AimTilt(const Zombie_actions& target) const
{
    constexpr float kFieldWidth = field::kLastLane * field::kLaneWidth;
    constexpr float kDipPerUnitNearer = -0.5f;

    // An enemy that is still running in counts as standing in the first row.
    const int row = std::clamp(static_cast<int>(target.currentPos), 1, field::kFrontRow);
    const auto offset = static_cast<float>(Constants::enemy_aimPos.at(target.aimPosGroup).at(row - 1));
    if (weaponScript->weaponType == WeaponType::none) {
        return offset;
    }
    const float factor = aimTest != 0 ? aimTest : TiltFactor(*weaponScript);
    const float aside = std::abs(target.Object().LocalPosition().x - Object().LocalPosition().x);
    return static_cast<float>(row - 1) + factor * offset + (kFieldWidth - aside) * kDipPerUnitNearer;
}

// A skill's laser beam and the antiviral spray reach as far as the target.
void Hero_actions::StretchBeam(const engine::SceneObject& target) const
{
    constexpr float kSlowestSpray = 0.05f;
    constexpr float kSpraySpeedPerUnit = 1.75f;

    const ShootScript& weapon = *weaponScript;
    const float distance = glm::distance(target.Position(), weapon.tracerSpawnPoint->Position());
    if (skillActivated && weapon.laser) {
        weapon.beam->points.at(0) = {-(distance + 1), 0, 0};
        weapon.ShowBeam(true);
    } else if (weapon.antiviral) {
        weapon.stream->settings.speed = {kSlowestSpray, distance * kSpraySpeedPerUnit};
    }
}

} // namespace game
