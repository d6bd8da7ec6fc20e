/*
 * Watches a grenade's height and, once it is down at blast level, shows the explosion, hurts the
 * living enemies around it and switches itself off.
 */
#include "battle/units/Despawn_grenade.h"

#include "battle/units/Battlefield.h"
#include "battle/units/Zombie_actions.h"
#include "core/DefaultGameValues.h"

#include <algorithm>

namespace game {

using namespace units;

void Despawn_grenade::OnActivate()
{
    constexpr float kDamagePerLevel = 0.5f;

    // Only the default damage grows with the level, by 5 at level 10; a value set by someone else
    // is left as it is.
    if (damage == kDefaultDamage) {
        damage += static_cast<float>(Values().playerLevel) * kDamagePerLevel;
    }
}

void Despawn_grenade::OnFrame()
{
    // Up is negative z, so a smaller value means it is still in the air.
    if (Object().LocalPosition().z < kBlastZ) {
        return;
    }
    // With a target set, the blast is centred on where that enemy stands now.
    const engine::Vec2 spot = (targetEnemyScript ? targetEnemyScript->Object() : Object()).LocalPosition();
    Object().SetLocalPosition({spot, kBlastZ});
    Explode("grenadeExplosion", spot);
    FindTargets();
    SetEnabled(false);
    Object().SetActive(false);
}

void Despawn_grenade::FindTargets()
{
    constexpr float kRadius = 2.5f;
    constexpr float kDodgedAtFullDexterity = 0.25f;

    for (Zombie_actions* enemy : LivingEnemies()) {
        if (const float distance = GroundDistance(enemy->Object(), Object()); distance < kRadius) {
            // This is negative: damage 30 against dexterity 40 gives -3. At distance 2 the enemy
            // then takes 27 / 3 = 9.
            const float dodged = damage * (static_cast<float>(enemy->dexterity) * -0.01f) * kDodgedAtFullDexterity;
            targetEnemyScript = enemy;
            enemy->TakeDamage(std::clamp((damage + dodged) / (distance + 1), 0.0f, damage), DamagedBy::Grenade);
        }
    }
}

} // namespace game
