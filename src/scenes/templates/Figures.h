#pragma once

#include "engine/scene/Template.h"

#include <vector>

// The squad's figures. docs/figures.md says what they expect of their models.
namespace game::scenes {

struct FamiliarRecord;
struct WeaponRecord;

/// A soldier for the battle and the hero editor, with every piece of armour as a hidden child.
engine::Template SoldierTemplate();
/// The records of these two must outlive the templates.
engine::Template FamiliarTemplate(const FamiliarRecord& record);
engine::Template WeaponTemplate(const WeaponRecord& record);
/// The soldier with a recruit's weapon, turned toward a camera that looks along +z.
engine::Template AvatarTemplate();
/// For the slots, upright and facing +z: the soldier with a ToonSoldierStencil, then each kind of familiar.
std::vector<engine::Template> PreviewTemplates();

} // namespace game::scenes
