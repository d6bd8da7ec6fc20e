#pragma once

#include "heroes/ArmourType.h"

#include <optional>
#include <vector>

// Turns a kind of loot into one item. The choice walks the catalogue from the weakest item up and favours what the
// player does not own yet; a few first drops are fixed. Regions are provinces, counted from 1.
namespace game {

struct ArmourChoice {
    ArmourType slot;
    int armourID;

    bool operator==(const ArmourChoice&) const = default;
};

/// A piece for any slot from a region up to `maxRegion`, which is twice as likely as the others.
/// Both give nothing only when the catalogue has no fitting item.
std::optional<ArmourChoice> ChooseArmourLoot(int maxRegion, bool topRegionOnly);
std::optional<int> ChooseWeaponLoot(int region);

/// The part of a reward that the player's purse has room for.
int GoldThatFits(int amount);
/// The ids that the current mission will hand out for that slot.
std::vector<int>& PlannedArmour(ArmourType slot);

} // namespace game
