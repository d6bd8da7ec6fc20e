#pragma once

#include "missions/LootType.h"

#include <string>
#include <vector>

namespace game {

struct EquipClass;

/// The battle items by id. Belts carry the first kind (`equipitem`), backpacks the second (`packitem`).
enum class EquipItem { ApAmmo, Flashbang, Grenade, HeRound, Mortars };
enum class PackItem { Medikit, GoreSpray, Epiboost, Kibbeltjes, LuckyGum, ZombieTrap };

/// What a loadout slot holds when it holds no item's id.
inline constexpr int kEmptySlot = -1;
inline constexpr int kUnusableSlot = -2;

constexpr bool IsLoaded(int slotContent)
{
    return slotContent >= 0;
}

const EquipClass& ItemRecord(LootType type, int id);
/// The name is English in every language.
const std::string& ItemName(LootType type, int id);
const std::string& ItemDescription(LootType type, int id);

/// By item id: the units that are owned and not loaded.
std::vector<int>& ItemStock(LootType type);
std::vector<int>& Loadout(LootType type);
/// Opens one slot for each belt or backpack in the squad, from the left. What lay in the others returns to the stock.
void FitLoadoutToSquad(LootType type);
int UsableSlots(LootType type);
int LoadedSlots(LootType type);

} // namespace game
