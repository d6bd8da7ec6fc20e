#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class InventoryMenu;
}

namespace game::scenes {

/// Each adds the inventory screen, switched off, to a parent that fills the canvas.
/// In the base and the roster the caller sets `suppliesMenu`.
InventoryMenu& AddBaseInventory(engine::SceneObject& canvas);
InventoryMenu& AddRosterInventory(engine::SceneObject& canvas, float menuHeight);
InventoryMenu& AddBattleInventory(engine::SceneObject& canvas);

/// The target button over the squad member of one lane, switched off. The caller places it.
engine::SceneObject& AddSquadUseButton(engine::SceneObject& parent, InventoryMenu& inventory, int lane);
/// Fills `root` with the pooled "use_button" that offers a battlefield cell for a trap.
void BuildTrapButton(engine::SceneObject& root);

} // namespace game::scenes
