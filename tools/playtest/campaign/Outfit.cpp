/*
 * Dresses a squad in the gear its player owns by scoring each piece as its worth less a price on
 * its cost. PlanOutfit raises that price, the thrift, round by round until the total fits the
 * limit; CostToSpare sets it so high that cost decides. Both work on their own copy of the squad,
 * so the caller's heroes keep their gear.
 */
#include "playtest/campaign/Outfit.h"

#include "battle/units/ShootScript.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "heroes/Gear.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using namespace game;

/// A rule of thumb from the editor's figures: a hundred points of dexterity are worth nearly three times the damage.
float Worth(SquadHero& hero)
{
    constexpr float kPerDexterity = 0.01f;
    constexpr float kPerAccuracy = 0.004f;
    constexpr float kPerItemSlot = 0.1f;

    // Range counts from 1 to 5: a range of 1 gives 2, and 4 or 9 both give 5.
    const auto reach = static_cast<float>(std::min(Squad().Weapon(hero.weapon).range, kFullRange) + 1);
    const int itemSlots = (hero.equip >= 0 ? 1 : 0) + (hero.pack >= 0 ? 1 : 0);
    // The logarithm turns factors of damage into sums, so that the other terms act as percentages:
    // a filled item slot, at 0.1, weighs as much as about a tenth more damage.
    return std::log(Squad().GetAttackDmg(hero) * reach) +
           kPerDexterity * static_cast<float>(Squad().GetDexterity(hero)) +
           kPerAccuracy * static_cast<float>(Squad().GetAccuracy(hero)) + kPerItemSlot * static_cast<float>(itemSlots);
}

std::vector<int> OwnedWeapons(const SquadHero& hero, bool pistolsOnly)
{
    std::vector<int> ids;
    for (const engine::Template& model : Squad()._heroClass.at(hero.classType).weapon) {
        const auto& weapon = model.Get<ShootScript>();
        if (OwnsWeapon(weapon.weaponID) && (!pistolsOnly || weapon.weaponType == WeaponType::pistol)) {
            ids.push_back(weapon.weaponID);
        }
    }
    return ids;
}

std::vector<int> OwnedArmour(ArmourType slot)
{
    std::vector<int> ids;
    for (int id = 0; id < std::ssize(Squad().ArmourList(slot)); ++id) {
        if (Values().ArmourQty(slot).at(id) != kNotOwned) {
            ids.push_back(id);
        }
    }
    return ids;
}

/// `thrift` is the worth that a point of cost has to bring.
void Dress(SquadHero& hero, bool pistolsOnly, float thrift)
{
    // A familiar keeps what it has, yet CostOf still counts it.
    if (hero.IsFamiliar()) {
        return;
    }
    const auto choose = [&](int& held, const std::vector<int>& owned) {
        if (!owned.empty()) {
            // Worth and GetCost look at the whole hero, so each candidate is put on in turn to be
            // judged. That leaves the last one tried in `held`, until the assignment puts the
            // winner there. The first of equals wins, and with nothing owned the old piece stays.
            held = std::ranges::max(owned, {}, [&](int id) {
                held = id;
                return Worth(hero) - thrift * Squad().GetCost(hero);
            });
        }
    };
    // Each slot is judged with the rest as worn at that moment: the weapon with the old armour,
    // the armour with the new weapon.
    choose(hero.weapon, OwnedWeapons(hero, pistolsOnly));
    for (const ArmourType slot : kArmourTypes) {
        choose(WornPiece(hero, slot), OwnedArmour(slot));
    }
}

int CostOf(std::vector<SquadHero>& squad)
{
    float cost = 0;
    for (SquadHero& hero : squad) {
        cost += Squad().GetCost(hero);
    }
    // Drops the fraction, so 20.9 still fits a limit of 20.
    return static_cast<int>(cost);
}

bool IsWithinLimit(std::vector<SquadHero>& squad)
{
    return Values().bonusActive.at(kSquadCostBonus) == 1 || CostOf(squad) <= Values().squadCostMax;
}

} // namespace

std::vector<SquadHero> PlanOutfit(std::vector<SquadHero> squad, bool pistolsOnly)
{
    constexpr int kRounds = 40;
    constexpr float kLeastThrift = 0.002f;
    constexpr float kThriftGrowth = 1.2f;

    // One soldier after the other tightens his belt, until the squad fits.
    float thrift = kLeastThrift;
    for (int round = 0; round < kRounds; ++round, thrift *= kThriftGrowth) {
        for (SquadHero& hero : squad) {
            Dress(hero, pistolsOnly, thrift);
            // Round 0 dresses everyone first; a check there could return a squad half in its old
            // gear. From then on it comes after each hero, so those further back may keep dearer
            // pieces.
            if (round > 0 && IsWithinLimit(squad)) {
                return squad;
            }
        }
    }
    // Reached with the thrift at about 2.4, and the squad may still be over the limit.
    return squad;
}

int CostToSpare(std::vector<SquadHero> squad)
{
    constexpr float kUtmostThrift = 100;

    for (SquadHero& hero : squad) {
        // At 100, one point of cost outweighs what 10000 points of dexterity would bring.
        Dress(hero, true, kUtmostThrift);
    }
    // Negative if even this gear is over the limit.
    return Values().squadCostMax - CostOf(squad);
}

} // namespace playtest
