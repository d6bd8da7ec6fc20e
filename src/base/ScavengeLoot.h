#pragma once

// What a scavenger's crate holds. The rolls fill the scavenge lists of the game's values.
namespace game {

void ClearScavengeLoot();

/// Rolls that many weapons, each for any region of the range, selected or not. From region 6 on, a weapon that the
/// player owns already brings an item with it.
void CheckScavengeLoot(int weapons, int lowestRegion, int highestRegion);

} // namespace game
