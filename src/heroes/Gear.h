#pragma once

#include "heroes/ArmourType.h"

namespace game {

struct SquadHero;

/// The id of the piece that the hero wears there. Only the belt and the backpack may be SquadHero::kNone.
int& WornPiece(SquadHero& hero, ArmourType slot);

/// One stock entry serves a base weapon and its upgrade.
bool OwnsWeapon(int weaponID);
/// These take the "new" mark off what the player owns.
void MarkWeaponSeen(int weaponID);
void MarkArmourSeen(ArmourType slot, int armourID);

} // namespace game
