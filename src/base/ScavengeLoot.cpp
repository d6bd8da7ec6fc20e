#include "base/ScavengeLoot.h"

#include "battle/units/ShootScript.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "heroes/Gear.h"
#include "heroes/Items.h"
#include "missions/LootType.h"

#include <algorithm>

namespace game {

namespace {

struct Regions {
    int lowest;
    int highest;

    int Draw() const { return engine::RandomInt(lowest, highest + 1); }
};

/// Only such a weapon lets the pool go on to stronger ones: a base weapon whose upgrade is owned does not.
bool IsPassed(int weaponID)
{
    return StockOf(weaponID) == StockOnceWon(weaponID);
}

bool IsDuplicate(int weaponID)
{
    return IsUpgrade(weaponID) ? StockOf(weaponID) == kOwnedWithUpgrade : StockOf(weaponID) < kNotOwned;
}

/// The weapons with the region's stars, from the weakest up to the first that the player has not passed.
std::vector<int> WeaponPool(int region)
{
    const int quality = Constants::regionStarQuality.at(region - 1);
    // Scavenging never finds weapon 0.
    const int first = std::max(FirstOfTier(quality), 1);

    std::vector<int> pool;
    for (int id = first; id <= Constants::weaponAllocation.at(quality); ++id) {
        if (Squad().Weapon(id).rarity == Constants::regionStarRarity.at(region - 1)) {
            pool.push_back(id);
        }
    }
    std::ranges::stable_sort(pool, {}, [](int id) {
        const ShootScript& weapon = Squad().Weapon(id);
        return std::pair(weapon.damage * static_cast<float>(weapon.bulletBurst), -weapon.weight);
    });
    if (const auto last = std::ranges::find_if_not(pool, IsPassed); last != pool.end()) {
        pool.erase(last + 1, pool.end());
    }
    return pool;
}

/// The fewer stars an item has, the likelier it is. Returns false when none fits the region drawn.
bool ItemScavengeLoot(Regions regions)
{
    const bool isEquipment = engine::RandomInt(0, 2) == 0;
    const LootType type = isEquipment ? LootType::equipitem : LootType::packitem;
    const int cap = Constants::regionStarRarity.at(regions.Draw() - 1);
    std::vector<int> pool;
    for (int id = 0; id < std::ssize(ItemStock(type)); ++id) {
        if (const int rarity = ItemRecord(type, id).rarity; rarity >= 1 && rarity <= cap) {
            pool.insert(pool.end(), kMostStars + 1 - rarity, id);
        }
    }
    if (!pool.empty()) {
        (isEquipment ? Values().scavengeEquipItem : Values().scavengePackItem).push_back(engine::RandomItem(pool));
    }
    return !pool.empty();
}

void WeaponScavengeLoot(Regions regions)
{
    constexpr int kMostDraws = 200;
    constexpr int kFirstRegionWithItems = 6;

    std::vector<int>& found = Values().scavengeWeapon;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const int region = regions.Draw();
        const std::vector<int> pool = WeaponPool(region);
        if (pool.empty()) {
            continue;
        }
        const int weaponID = engine::RandomItem(pool);
        if (!found.empty() && found.back() == weaponID) {
            continue;
        }
        found.push_back(weaponID);
        // When an item is due and there is none, another weapon takes its place.
        if (region < kFirstRegionWithItems || !IsDuplicate(weaponID) || ItemScavengeLoot(regions)) {
            return;
        }
    }
    engine::LogWarning("No weapon in the catalogue fits regions {} to {}", regions.lowest, regions.highest);
}

} // namespace

void ClearScavengeLoot()
{
    DefaultGameValues& values = Values();
    for (std::vector<int>* list : {&values.scavengeRecruits, &values.scavengeHeadArmour, &values.scavengeBodyArmour,
                                   &values.scavengeLegsArmour, &values.scavengeEquip, &values.scavengePack,
                                   &values.scavengeWeapon, &values.scavengeEquipItem, &values.scavengePackItem}) {
        list->clear();
    }
}

void CheckScavengeLoot(int weapons, int lowestRegion, int highestRegion)
{
    ClearScavengeLoot();
    for (int roll = 0; roll < weapons; ++roll) {
        WeaponScavengeLoot({lowestRegion, highestRegion});
    }
}

} // namespace game
