#include "heroes/Gear.h"

#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

int& StockOf(int weaponID)
{
    return Values().weaponsQty.at(weaponID % kBaseWeaponCount);
}

} // namespace

int& WornPiece(SquadHero& hero, ArmourType slot)
{
    constexpr std::array kPieces{&SquadHero::head, &SquadHero::body, &SquadHero::legs, &SquadHero::equip,
                                 &SquadHero::pack};
    return hero.*kPieces.at(static_cast<std::size_t>(slot));
}

bool OwnsWeapon(int weaponID)
{
    return weaponID < kBaseWeaponCount ? StockOf(weaponID) != kNotOwned : StockOf(weaponID) <= kOwnedWithUpgrade;
}

void MarkWeaponSeen(int weaponID)
{
    int& stock = StockOf(weaponID);
    stock = stock > 0 ? kOwned : std::max(stock, kOwnedWithUpgrade);
}

void MarkArmourSeen(ArmourType slot, int armourID)
{
    if (int& stock = Values().ArmourQty(slot).at(armourID); stock > 0) {
        stock = kOwned;
    }
}

} // namespace game
