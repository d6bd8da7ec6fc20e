/*
 * Looks up the battle items' records, texts, stock and loadout, with the loot type choosing
 * between the belt and the backpack tables. ItemStock and Loadout return references, so callers
 * change the game's values directly.
 */
#include "heroes/Items.h"

#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"

#include <algorithm>

namespace game {

namespace {

bool IsEquipment(LootType type)
{
    return type == LootType::equipitem;
}

} // namespace

const EquipClass& ItemRecord(LootType type, int id)
{
    // The id is a checked index: at() throws when it lies outside the list.
    return (IsEquipment(type) ? Squad()._equipClass : Squad()._packClass).at(id);
}

const std::string& ItemName(LootType type, int id)
{
    return (IsEquipment(type) ? Constants::equipTitle : Constants::packTitle).Text(id);
}

const std::string& ItemDescription(LootType type, int id)
{
    return (IsEquipment(type) ? Constants::equipDescription : Constants::packDescription).Text(id);
}

std::vector<int>& ItemStock(LootType type)
{
    return IsEquipment(type) ? Values().eiQty : Values().piQty;
}

std::vector<int>& Loadout(LootType type)
{
    return IsEquipment(type) ? Values().eiSlots : Values().piSlots;
}

void FitLoadoutToSquad(LootType type)
{
    auto carriers = std::ranges::count_if(Squad().playerSquad, [type](const HeroPtr& hero) {
        return (IsEquipment(type) ? hero->equip : hero->pack) != SquadHero::kNone;
    });
    // With two carriers, slots holding 3, -2 and 4 become 3, -1 and -2, and the stock of item 4
    // grows by one. A slot uses up a carrier whether it is loaded or not.
    for (int& content : Loadout(type)) {
        if (carriers-- > 0) {
            content = std::max(content, kEmptySlot);
            continue;
        }
        if (IsLoaded(content)) {
            ++ItemStock(type).at(content);
        }
        content = kUnusableSlot;
    }
}

int UsableSlots(LootType type)
{
    return static_cast<int>(std::ranges::count_if(Loadout(type), [](int content) { return content != kUnusableSlot; }));
}

int LoadedSlots(LootType type)
{
    return static_cast<int>(std::ranges::count_if(Loadout(type), IsLoaded));
}

} // namespace game
