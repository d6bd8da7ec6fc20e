#pragma once

#include "heroes/ArmourType.h"

namespace game {

struct SquadHero;

/// The id of the piece that the hero wears there. Only the belt and the backpack may be SquadHero::kNone.
int& WornPiece(SquadHero& hero, ArmourType slot);

bool IsUpgrade(int weaponID);
/// The lowest id among the weapons of that star type.
int FirstOfTier(int tier);
/// One stock entry serves a base weapon and its upgrade.
int& StockOf(int weaponID);
/// What that entry holds while this weapon is the better of the two that the player has.
int StockOnceWon(int weaponID);
bool OwnsWeapon(int weaponID);
/// These take the "new" mark off what the player owns.
void MarkWeaponSeen(int weaponID);
void MarkArmourSeen(ArmourType slot, int armourID);

} // namespace game
