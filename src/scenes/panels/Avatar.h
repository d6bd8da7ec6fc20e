#pragma once

#include "base/Player_Stencil.h"

namespace game::scenes {

/// Adds the player's avatar to the main camera's object, drawn just over the canvases of `sortOrder`. `feet` (from the
/// middle of the picture) and `height` are in canvas units.
Player_Stencil& AddAvatar(engine::SceneObject& camera, engine::Vec2 feet, float height, int sortOrder);

} // namespace game::scenes
