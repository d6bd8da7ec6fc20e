#pragma once

#include "engine/scene/Template.h"

namespace game::scenes {

/// The rows of the editor's armour and weapon lists (`ArmourPanel`, `WeaponPanel`), switched off.
engine::Template ArmourRowTemplate();
engine::Template WeaponRowTemplate();

/// These fill `root` with an upright card of kLootCardSize, for loot panels to add their own behaviours to.
/// The card is filled in by `Show()` of its `ArmourPanel`, `WeaponPanel` or `ItemPanel`; its button does nothing.
inline constexpr engine::Vec2 kLootCardSize{330, 420};
void BuildArmourCard(engine::SceneObject& root);
void BuildWeaponCard(engine::SceneObject& root);
void BuildItemCard(engine::SceneObject& root);

} // namespace game::scenes
