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
/// The soldier upright and facing +z, with only an animator and a ToonSoldierStencil: for the slots.
engine::Template SoldierPreviewTemplate();
/// The soldier with a recruit's weapon, turned toward a camera that looks along +z.
engine::Template AvatarTemplate();
/// The soldier's preview, then that of each kind of familiar.
std::vector<engine::Template> PreviewTemplates();

/// The whirl of a revive, which rises along its object's +y and then switches itself off.
engine::Template ReviveWindTemplate();

} // namespace game::scenes
