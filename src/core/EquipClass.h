#pragma once

#include "engine/render/Sprite.h"
#include "missions/LootType.h"

#include <string>

namespace game {

/// An item that is used up in battle. Belts carry equipment items and backpacks carry pack items.
struct EquipClass {
    std::string itemName;
    int itemID = 0;
    LootType itemType = LootType::equipitem;
    engine::Sprite sprite;
    int rarity = 1;
    int itemQuantity = 0;
};

using PackClass = EquipClass;

} // namespace game
