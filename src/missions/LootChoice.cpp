/*
 * Picks loot by drawing at random from pools of item ids. Promised first drops go before any draw.
 * Otherwise a pool is built from the region's star limits, sorted from weak to strong and cut at
 * the first item that is new, so that stronger ones have to wait. The choices only read the
 * player's stock and leave crediting to the caller.
 */
#include "missions/LootChoice.h"

#include "battle/units/ShootScript.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "heroes/ArmourScript.h"
#include "heroes/Gear.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace game {

namespace {

/// An item that drops from that mission on until the player has it.
struct FirstDrop {
    int fromMission;
    int id;
};

constexpr FirstDrop kFirstHelmet{15, 24};
/// Only one of these two is promised.
constexpr std::array<FirstDrop, 2> kRivalHelmets{{{21, 38}, {21, 30}}};
constexpr std::array<FirstDrop, 3> kFirstWeapons{{{8, 19}, {9, 13}, {12, 41}}};

// The mission is a lower bound, so a drop that was missed stays due in later missions until the
// stock changes.
bool IsDue(const FirstDrop& drop, const std::vector<int>& stock)
{
    return Values().currentMission >= drop.fromMission && stock.at(drop.id) == kNotOwned;
}

std::optional<int> DueHelmet()
{
    const auto isDue = [](const FirstDrop& drop) { return IsDue(drop, Values().headsQty); };
    // Both rivals must still be missing: from mission 21 on, one of 38 and 30 is drawn, and owning
    // either ends the promise for both. They go before helmet 24, which is due from mission 15.
    if (std::ranges::all_of(kRivalHelmets, isDue)) {
        return engine::RandomItem(kRivalHelmets).id;
    }
    return isDue(kFirstHelmet) ? std::optional(kFirstHelmet.id) : std::nullopt;
}

/// The slot's pieces that the region can drop, from the weakest up to the first that is new to the player.
std::vector<int> ArmourPool(ArmourType slot, int region, int maxRegion)
{
    // Equip and pack pieces may be one rarity higher when maxRegion is 2 or 4. The test looks at
    // maxRegion and not at region, so the bonus also holds for a draw from a lower region.
    const bool carriesItems = slot == ArmourType::equip || slot == ArmourType::pack;
    const int extraStar = carriesItems && (maxRegion == 2 || maxRegion == 4) ? 1 : 0;
    const int rarity = Constants::regionStarRarity.at(region - 1) + extraStar;
    const int quality = Constants::regionStarQuality.at(region - 1);

    std::vector<const ArmourScript*> candidates;
    for (const engine::Template& entry : Squad().ArmourList(slot)) {
        const auto& piece = entry.Get<ArmourScript>();
        // With quality 2 and rarity 3, a piece of star type 2 and rarity 1 fits, and so does one
        // of star type 1 and rarity 3, but not one of star type 1 and rarity 2.
        if ((piece.starType == quality && piece.rarity <= rarity) || (piece.rarity == rarity && piece.starType > 0)) {
            candidates.push_back(&piece);
        }
    }
    std::ranges::stable_sort(candidates, {},
                             [](const ArmourScript* piece) { return std::pair(piece->defense, piece->accAdjustment); });

    std::vector<int> pool;
    for (const ArmourScript* piece : candidates) {
        // Added before the test, so the piece that ends the walk can drop too. If none ends it,
        // all candidates stay in the pool.
        pool.push_back(piece->armourID);
        if (Values().ArmourQty(slot).at(piece->armourID) >= kNotOwned) {
            break;
        }
    }
    return pool;
}

/// What the player missed in the lower tiers: weapons he lacks, and upgrades of those he has.
std::vector<int> MissedWeapons(int tier)
{
    std::vector<int> missed;
    for (int id = 0; id < FirstOfTier(tier); ++id) {
        // An upgrade is listed only while the stock reads kOwned, so one whose weapon the player
        // lacks is left out.
        if (StockOf(id) == (IsUpgrade(id) ? kOwned : kNotOwned)) {
            missed.push_back(id);
        }
    }
    return missed;
}

std::vector<const ShootScript*> WeakestFirst(int tier, int maxRarity)
{
    std::vector<const ShootScript*> weapons;
    for (int id = FirstOfTier(tier); id <= Constants::weaponAllocation.at(tier); ++id) {
        if (Squad().Weapon(id).rarity <= maxRarity) {
            weapons.push_back(&Squad().Weapon(id));
        }
    }
    // Orders by rarity, then by the damage of a whole burst, then the heavier first, as the weight
    // is negated. Damage 10 with a burst of 3 counts as 30 and comes after a single shot of 25.
    std::ranges::stable_sort(weapons, {}, [](const ShootScript* weapon) {
        return std::tuple(weapon->rarity, weapon->damage * static_cast<float>(weapon->bulletBurst), -weapon->weight);
    });
    return weapons;
}

} // namespace

std::optional<ArmourChoice> ChooseArmourLoot(int maxRegion, bool topRegionOnly)
{
    // Each draw picks slot and region anew, so an empty pool costs one draw; the limit ends the
    // search when nothing fits.
    constexpr int kMostDraws = 200;

    if (const std::optional<int> helmet = DueHelmet()) {
        return ArmourChoice{ArmourType::head, *helmet};
    }
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const ArmourType slot = engine::RandomItem(kArmourTypes);
        // The upper bound is left out, so lots run from 0 to maxRegion, and both ends stand for
        // the top region. With maxRegion 3, region 3 has two of the four lots.
        const int lot = topRegionOnly ? 0 : engine::RandomInt(0, maxRegion + 1);
        const std::vector<int> pool = ArmourPool(slot, lot == 0 ? maxRegion : lot, maxRegion);
        if (!pool.empty()) {
            return ArmourChoice{slot, engine::RandomItem(pool)};
        }
    }
    engine::LogWarning("No armour in the catalogue fits region {}", maxRegion);
    return {};
}

std::optional<int> ChooseWeaponLoot(int region)
{
    // The list is ordered by mission, so the earliest promise wins: at mission 12 with none owned,
    // 19 comes before 13 and 41.
    for (const FirstDrop& drop : kFirstWeapons) {
        if (IsDue(drop, Values().weaponsQty)) {
            return drop.id;
        }
    }

    const int tier = Constants::regionStarQuality.at(region - 1);
    const int maxRarity = Constants::regionStarRarity.at(region - 1);
    std::vector<int> pool = MissedWeapons(tier);
    for (const ShootScript* weapon : WeakestFirst(tier, maxRarity)) {
        const int id = weapon->weaponID;
        pool.push_back(id);
        // True for the first weapon whose stock a win would change. If the pool then holds 20 ids
        // including this one, 10 more copies go in, which gives it 11 of 30.
        if (StockOf(id) != StockOnceWon(id)) {
            // The next new weapon gets about a third of the chances, and nothing stronger gets any.
            pool.insert(pool.end(), engine::RoundToInt(static_cast<float>(pool.size()) * 0.5f), id);
            break;
        }
        // Weapons that a win would not change count twice at the region's top rarity, so repeats
        // lean towards the better ones.
        if (weapon->rarity == maxRarity) {
            pool.push_back(id);
        }
    }
    if (pool.empty()) {
        engine::LogWarning("No weapon in the catalogue fits region {}", region);
        return {};
    }
    return engine::RandomItem(pool);
}

int GoldThatFits(int amount)
{
    // With 90 gold, a goldMax of 100 and an amount of 25 this gives 10. A purse at or above its
    // limit has room for 0.
    return std::min(amount, std::max(0, Values().goldMax - Values().gold));
}

std::vector<int>& PlannedArmour(ArmourType slot)
{
    DefaultGameValues& values = Values();
    // Indexed by the value of ArmourType, so the order here must follow the enum. The caller gets
    // the live list, not a copy.
    const std::array lists{&values.missionHeadArmour, &values.missionBodyArmour, &values.missionLegsArmour,
                           &values.missionEquip, &values.missionPack};
    return *lists.at(static_cast<std::size_t>(slot));
}

} // namespace game
