#pragma once

#include "heroes/Items.h"
#include "missions/LootType.h"

#include <array>

namespace playtest {

class Player;

/// When an item is worth using up.
enum class Need { TwoFallen, Wounded, Overrun };

struct KitItem {
    game::LootType type;
    int id;
    /// How many of it go into a battle at most.
    int carried;
    Need need;
};

/// The items that the player takes along, the most valued first.
inline constexpr std::array<KitItem, 5> kFieldKit{{
    {game::LootType::packitem, static_cast<int>(game::PackItem::Epiboost), 2, Need::TwoFallen},
    {game::LootType::packitem, static_cast<int>(game::PackItem::Medikit), 3, Need::Wounded},
    {game::LootType::equipitem, static_cast<int>(game::EquipItem::Flashbang), 3, Need::Overrun},
    {game::LootType::equipitem, static_cast<int>(game::EquipItem::Mortars), 1, Need::Overrun},
    {game::LootType::equipitem, static_cast<int>(game::EquipItem::Grenade), 2, Need::Overrun},
}};

/// The first so many of them are worth their price in gold; the others go along when they have been found.
inline constexpr int kItemsWorthBuying = 3;

/// On the player's turn: uses one loaded item if the squad needs it, and returns whether it did.
bool UseItemInNeed(Player& player);

} // namespace playtest
