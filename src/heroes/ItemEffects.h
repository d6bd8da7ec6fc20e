#pragma once

#include "missions/LootType.h"

// The rules of the battle items. Each effect ends with ActionManager::InventoryActionFinished(), called by whoever
// carries it out.
namespace game {

class Hero_actions;

/// Whether that member could use the item now. The trap goes by cells instead (TrapCells.h).
bool CanUseItem(LootType type, int id, const Hero_actions& member);
void ApplyItem(LootType type, int id, Hero_actions& member);

} // namespace game
