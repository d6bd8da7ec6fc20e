#include "battle/units/Projectiles.h"

#include "battle/flow/Dice.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Zombie_actions.h"
#include "core/Sound.h"
#include "engine/physics/Physics.h"
#include "engine/render/Line.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace game {

using namespace units;

void Projectile::OnCreate()
{
    Object().Get<engine::Body>().onTriggerEnter.Add([this](engine::SceneObject& other) {
        if (!hitTarget && other.Tag() == Zombie_actions::kTag) {
            Touch(other.Get<Zombie_actions>());
        }
    });
}

void Projectile::OnFrame()
{
    constexpr engine::Vec3 kBounds{5, 9, 1};

    const engine::Vec3 place = Object().LocalPosition();
    if (!hitTarget && (std::abs(place.x) > kBounds.x || place.y > WaveOffset() + kBounds.y || place.z > kBounds.z)) {
        LeaveField();
    }
}

void Projectile::PlayRicochet() const
{
    if (heroScript && heroScript->IsEnabled()) {
        PlayOnce(*heroScript->audioData, ClipOf(Coin() ? Sound::MissB : Sound::MissA));
    }
}

void Projectile::Vanish()
{
    hitTarget = true;
    SetEnabled(false);
    Object().SetActive(false);
    // A shot that landed left its body off; the pool hands it out again whole.
    Object().Get<engine::Body>().SetEnabled(true);
}

void Projectile::Linger(float seconds)
{
    hitTarget = true;
    Object().Get<engine::Trail>().Clear();
    Object().Get<engine::Body>().velocity = engine::Vec3(0);
    StartRoutine(VanishAfter(seconds));
}

// Without its body it stays at the point of contact, and touches nothing more.
void Projectile::Land(float seconds)
{
    hitTarget = true;
    Object().Get<engine::Body>().SetEnabled(false);
    StartRoutine(VanishAfter(seconds));
}

engine::Routine Projectile::VanishAfter(float seconds)
{
    co_await engine::Seconds(seconds);
    Vanish();
}

void Despawn_bullet::Touch(Zombie_actions& enemy)
{
    constexpr float kBurstScale = 0.25f;

    if (!enemy.isDead) {
        enemy.TakeDamage(damage, DamagedBy::Bullet);
        const Zombie_actions& struck = explosive && targetEnemyScript ? *targetEnemyScript : enemy;
        engine::SceneObject& burst = PlaceEffect(explosive ? "grenadeExplosion" : "bulletHit", {});
        if (!explosive && heroScript) {
            PaintGlow(burst, FireColor(*heroScript));
        }
        burst.SetPosition(struck.aim->Position());
        burst.SetLocalScale(explosive ? kBurstScale : 1);
        burst.SetActive(true);
    }
    if (!penetrate || explosive) {
        look->SetActive(false);
        path->Object().SetActive(false);
        Land(drainTime);
    }
}

void Despawn_bullet::Paint(engine::Color fire)
{
    // The head stays white-hot at the front, in the shooter's colour only a little.
    constexpr float kHotHead = 0.5f;

    streak->startColor = fire.WithAlpha(streak->startColor.a);
    streak->endColor = fire.WithAlpha(streak->endColor.a);
    head->startColor = engine::Lerp(fire, engine::kWhite, kHotHead).WithAlpha(head->startColor.a);
    head->endColor = fire.WithAlpha(head->endColor.a);
    path->startColor = fire.WithAlpha(path->startColor.a);
    path->endColor = fire.WithAlpha(path->endColor.a);
    PaintGlow(*look, fire);
}

// The shot does not home, so its path runs straight on to the point abreast of the enemy's middle. Behind the shot its
// streak reaches back to the muzzle, so the path is drawn only ahead of it: a line across the field costs the software
// renderer every pixel that it covers.
void Despawn_bullet::OnActivate()
{
    Projectile::OnActivate();
    look->SetActive(true);

    const engine::SceneObject& shot = Object();
    const engine::Vec3 heading = engine::Normalized(shot.Get<engine::Body>().velocity);
    const bool aimed = targetEnemyScript && targetEnemyScript->aim && heading != engine::Vec3(0);
    path->Object().SetActive(aimed);
    if (aimed) {
        const engine::Vec3 from = shot.Position();
        const float along = std::max(glm::dot(targetEnemyScript->aim->Position() - from, heading), 0.0f);
        pathTo_ = shot.Parent()->ToLocal(from + heading * along);
        OnAfterFrame();
    }
}

// After the bodies have moved, so that the path is drawn from where the shot is seen. A shot that flies on past its
// enemy has none left.
void Despawn_bullet::OnAfterFrame()
{
    engine::SceneObject& line = path->Object();
    if (!line.IsActive()) {
        return;
    }
    const engine::Vec3 to = Object().Parent()->ToWorld(pathTo_);
    if (glm::dot(to - Object().Position(), Object().Get<engine::Body>().velocity) <= 0) {
        line.SetActive(false);
        return;
    }
    path->points = {line.ToLocal(Object().Position()), line.ToLocal(to)};
}

void Despawn_bullet::LeaveField()
{
    Vanish();
    PlayRicochet();
}

void Despawn_flame::Touch(Zombie_actions& enemy)
{
    Linger(despawnTime);
    enemy.TakeDamage(damage, DamagedBy::Flame);
}

void Despawn_antivirus::Touch(Zombie_actions& enemy)
{
    Linger(despawnTime);
    if (!enemy.isDead) {
        enemy.TakeDamage(damage, DamagedBy::Antivirus);
        heroScript->AVHealthBonus += engine::Round(damage);
    }
}

void Despawn_antivirus::LeaveField()
{
    Linger(despawnTime);
    PlayRicochet();
}

} // namespace game
