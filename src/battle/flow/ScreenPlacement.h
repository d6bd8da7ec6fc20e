#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Puts an interface object of the board's canvas over a point of the world. `shift` is in fractions of the screen.
void PlaceOver(engine::SceneObject& widget, engine::Vec3 worldPoint, engine::Vec2 shift = {0, 0});

} // namespace game
