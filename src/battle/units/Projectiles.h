#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Line;
class Trail;
} // namespace engine

namespace game {

class Hero_actions;
class Zombie_actions;

/// A pooled shot in flight. It does not home: it hurts whichever enemy it touches, or ends where it leaves the field.
class Projectile : public engine::Behaviour {
public:
    float damage = 0;
    engine::Ref<Zombie_actions> targetEnemyScript;
    engine::Ref<Hero_actions> heroScript;
    /// It is spent.
    bool hitTarget = false;

protected:
    void OnActivate() override { hitTarget = false; }
    /// The enemy may be dead.
    virtual void Touch(Zombie_actions& enemy) = 0;
    virtual void LeaveField() = 0;

    void PlayRicochet() const;
    /// Stops it, and returns it to the pool at once or after a while.
    void Vanish();
    void Linger(float seconds);
    /// Stops it where it is, but leaves its trail to fade behind it, and returns it to the pool after a while.
    void Land(float seconds);

private:
    void OnCreate() override;
    void OnFrame() override;
    engine::Routine VanishAfter(float seconds);
};

/// The tracer of a gun, or a shotgun's pellet.
class Despawn_bullet : public Projectile {
public:
    bool explosive = false;
    bool penetrate = false;
    /// How long its streak takes to drain into what it struck.
    float drainTime = 0;
    /// What shows the bullet itself, switched off where it strikes.
    engine::Ref<engine::SceneObject> look;
    /// The streak that it draws behind it, and its white-hot head.
    engine::Ref<engine::Trail> streak;
    engine::Ref<engine::Trail> head;
    /// A faint line on from the shot to the enemy that it is fired at, for the whole of its flight: with the streak
    /// behind the shot, a glance at any moment joins the shooter to his target. A shot without a target has none.
    engine::Ref<engine::Line> path;

    /// Paints what shows it in the colour of its shooter's fire, keeping how see-through each part is.
    void Paint(engine::Color fire);

private:
    void OnActivate() override;
    void OnAfterFrame() override;
    void Touch(Zombie_actions& enemy) override;
    void LeaveField() override;

    /// Where the path ends, in the frame of the pool that holds the shot.
    engine::Vec3 pathTo_{0};
};

/// A tongue of flame, which burns on for despawnTime where it stops.
class Despawn_flame : public Projectile {
public:
    float despawnTime = 0;

private:
    void Touch(Zombie_actions& enemy) override;
    void LeaveField() override { Linger(despawnTime); }
};

/// An antiviral dart, whose damage is banked as healing for its shooter.
class Despawn_antivirus : public Projectile {
public:
    float despawnTime = 0;

private:
    void Touch(Zombie_actions& enemy) override;
    void LeaveField() override;
};

} // namespace game
