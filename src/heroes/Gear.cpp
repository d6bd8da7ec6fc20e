/*
 * Maps armour slots and weapon ids to the player's data, where a base weapon and its upgrade share
 * one stock number that tells which of them is owned and whether it is new.
 */
#include "heroes/Gear.h"

#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"

#include <algorithm>
#include <array>

namespace game {

int& WornPiece(SquadHero& hero, ArmourType slot)
{
    // The order must match ArmourType, whose value is the index.
    constexpr std::array kPieces{&SquadHero::head, &SquadHero::body, &SquadHero::legs, &SquadHero::equip,
                                 &SquadHero::pack};
    return hero.*kPieces.at(static_cast<std::size_t>(slot));
}

bool IsUpgrade(int weaponID)
{
    return weaponID >= kBaseWeaponCount;
}

int FirstOfTier(int tier)
{
    // The table holds the last id of each tier: if entry 0 were 4, tier 1 would start at 5.
    return tier == 0 ? 0 : Constants::weaponAllocation.at(tier - 1) + 1;
}

int& StockOf(int weaponID)
{
    return Values().weaponsQty.at(weaponID % kBaseWeaponCount);
}

int StockOnceWon(int weaponID)
{
    return IsUpgrade(weaponID) ? kOwnedWithUpgrade : kOwned;
}

bool OwnsWeapon(int weaponID)
{
    return IsUpgrade(weaponID) ? StockOf(weaponID) <= kOwnedWithUpgrade : StockOf(weaponID) != kNotOwned;
}

void MarkWeaponSeen(int weaponID)
{
    int& stock = StockOf(weaponID);
    // A positive count becomes kOwned; a value below kOwnedWithUpgrade rises to it, and one from
    // there up to 0 stays.
    stock = stock > 0 ? kOwned : std::max(stock, kOwnedWithUpgrade);
}

void MarkArmourSeen(ArmourType slot, int armourID)
{
    if (int& stock = Values().ArmourQty(slot).at(armourID); stock > 0) {
        stock = kOwned;
    }
}

} // namespace game
