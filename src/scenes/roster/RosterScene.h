/*
 * Declares the function that builds the roster scene under `root`.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

void BuildRosterScene(engine::SceneObject& root);

} // namespace game::scenes
