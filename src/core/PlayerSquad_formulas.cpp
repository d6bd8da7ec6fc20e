/*
 * Derives a hero's battle values, skill, cost and power from its stats, its armour and its weapon.
 * Accuracy and dexterity are the base: each adds up the worn armour through ArmourSum and stores
 * that sum in the hero. Attack damage builds on accuracy, while cost and power combine the other
 * results. Familiars take a separate path, with tables indexed by their kind in place of a weapon.
 */
#include "core/PlayerSquad.h"

#include "battle/units/ShootScript.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "heroes/ArmourScript.h"

#include <array>

namespace game {

namespace {

constexpr int kHealthPerStar = 25;
constexpr int kHighestSkill = 99;
constexpr float kSkillPerStamina = 0.75f;
constexpr int kRanksPerSkill = 4;
/// A hero this strong feels no weight at all.
constexpr float kFullStrength = 100;
/// The share by which a point of accuracy raises the damage.
constexpr float kDamagePerAccuracy = 0.001f;

// What a point of each adds to a hero's cost. A heavy weapon comes cheaper.
constexpr float kCostPerStat = 0.1f;
constexpr float kCostPerBite = 0.1f;
constexpr float kCostPerDamage = 0.2f;
constexpr float kCostPerStar = 0.5f;
constexpr float kRebatePerWeight = 0.6f;

} // namespace

// The member pointer chooses which armour value is summed, so accuracy and defence share one loop.
int PlayerSquad::ArmourSum(const SquadHero& hero, int ArmourScript::* value) const
{
    // Listed in the order of ArmourType, whose values index it below. A negative id means that
    // nothing is worn in that slot.
    const std::array worn{hero.head, hero.body, hero.legs, hero.equip, hero.pack};
    int sum = 0;
    for (const ArmourType slot : kArmourTypes) {
        if (const int id = worn.at(static_cast<std::size_t>(slot)); id >= 0) {
            sum += Armour(slot, id).*value;
        }
    }
    return sum;
}

// The penalty grows with the missing strength twice over, through burden and through strain.
// Weight 20 at strength 50 gives burden 10, strain 0.2 and a penalty of 2.
int PlayerSquad::WeightPenalty(float weight, int strength)
{
    const auto muscle = static_cast<float>(strength);
    const float burden = std::clamp(kFullStrength - muscle, 0.0f, kFullStrength) * 0.01f * weight;
    float strain = engine::Round(burden / muscle * 1000) * 0.001f;
    // A weapon heavier than the hero's strength doubles the strain: weight 60 at strength 50 gives
    // burden 30, strain 1.2 and a penalty of 36.
    if (weight / muscle > 1) {
        strain += strain;
    }
    const float penalty = engine::Round(burden * strain);
    // The penalty never exceeds the weight: weight 40 at strength 20 works out at 102 and is cut
    // to 40.
    return engine::TruncateToInt(penalty <= weight ? penalty : weight);
}

int PlayerSquad::BaseHealth(ClassType type, int familiarKind, int stars)
{
    const int born = type == ClassType::familiar ? Constants::familiarBaseHealth.at(familiarKind)
                                                 : Constants::classBaseHealth.at(static_cast<std::size_t>(type));
    // The player's level counts for one point each, so level 10 and 3 stars add 10 + 75.
    return born + Values().playerLevel + stars * kHealthPerStar;
}

int PlayerSquad::BaseStamina(ClassType type, int familiarKind)
{
    return type == ClassType::familiar ? Constants::familiarBaseEnergy.at(familiarKind)
                                       : Constants::classBaseEnergy.at(static_cast<std::size_t>(type));
}

int PlayerSquad::GetAccuracy(SquadHero& hero) const
{
    if (hero.IsFamiliar()) {
        // Uses armourAcc as it stands, without adding up any armour.
        return hero.accuracy + hero.armourAcc;
    }
    const ShootScript& weapon = Weapon(hero.weapon);
    hero.armourAcc = ArmourSum(hero, &ArmourScript::accAdjustment);
    return hero.armourAcc + weapon.SightBonus() - WeightPenalty(weapon.weight, hero.strength) + hero.accuracy;
}

// Calls GetAccuracy, so it also refreshes armourAcc for heroes with a weapon. Damage 20 in bursts
// of 3 gives 60, and an accuracy of 50 raises that by 5 percent to 63.
float PlayerSquad::GetAttackDmg(SquadHero& hero) const
{
    const float aim = static_cast<float>(GetAccuracy(hero)) * kDamagePerAccuracy;
    if (hero.IsFamiliar()) {
        const auto bite = static_cast<float>(Constants::familiarBaseDamage.at(hero.prefabNum));
        return static_cast<float>(hero.strength) + aim * bite + bite;
    }
    const ShootScript& weapon = Weapon(hero.weapon);
    const float burst = weapon.damage * static_cast<float>(weapon.bulletBurst);
    return burst + burst * aim;
}

int PlayerSquad::GetDexterity(SquadHero& hero) const
{
    hero.armourDex = hero.IsFamiliar() ? 0 : ArmourSum(hero, &ArmourScript::defense);
    return hero.dexterity + hero.armourDex;
}

float PlayerSquad::GetConstitution(const SquadHero& hero)
{
    return engine::Round(hero.health + hero.stamina);
}

int PlayerSquad::GetSkill(const SquadHero& hero)
{
    // The integer division adds a point only at every fourth rank. Stamina 50 and rank 9 give 37 +
    // 2 = 39.
    return std::min(kHighestSkill, engine::TruncateToInt(hero.stamina * kSkillPerStamina) + hero.rank / kRanksPerSkill);
}

float PlayerSquad::GetCost(SquadHero& hero) const
{
    const float stats =
        GetConstitution(hero) + static_cast<float>(GetDexterity(hero) + GetAccuracy(hero) + GetSkill(hero));
    if (hero.IsFamiliar()) {
        const float bite = GetAttackDmg(hero) + Constants::familiarBaseCost.at(hero.prefabNum);
        // The kind number itself is part of the price, so later kinds cost slightly more.
        return engine::Round(static_cast<float>(hero.prefabNum) + bite * kCostPerBite + stats * kCostPerStat);
    }
    const ShootScript& weapon = Weapon(hero.weapon);
    // Range counts in full, unlike the other terms. Damage 20 in bursts of 3 adds 12, stats of 200
    // add 20, and a weight of 10 takes off 6.
    return engine::Round(weapon.damage * kCostPerDamage * static_cast<float>(weapon.bulletBurst) +
                         stats * kCostPerStat + static_cast<float>(weapon.range) +
                         static_cast<float>(weapon.rarity) * kCostPerStar - weapon.weight * kRebatePerWeight);
}

// Accuracy counts twice, once inside the attack damage and once on its own.
float PlayerSquad::GetPower(SquadHero& hero) const
{
    const float attack = GetAttackDmg(hero);
    return engine::Round(attack + GetConstitution(hero) + static_cast<float>(GetDexterity(hero)) +
                         static_cast<float>(GetAccuracy(hero)) + static_cast<float>(GetSkill(hero)));
}

} // namespace game
