/*
 * Declares the function that builds the profile scene under `root`.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

void BuildProfileScene(engine::SceneObject& root);

} // namespace game::scenes
