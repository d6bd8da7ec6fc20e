#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

/// The bar under the hero of that squad slot: class, health, stamina and whether the skill is ready. It is switched
/// off until the squad's set-up gives it an owner.
engine::SceneObject& AddHeroStatBar(engine::SceneObject& parent, int slot);

} // namespace game::scenes
