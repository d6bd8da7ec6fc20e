#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

/// Adds the shop, "SuppliesMenu", switched off: a canvas that covers the screen and carries `Supplies`.
engine::SceneObject& AddShop(engine::SceneObject& root);

} // namespace game::scenes
