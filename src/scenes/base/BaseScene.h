/*
 * Declares the one function that fills `root` with a scene.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

void BuildBaseScene(engine::SceneObject& root);

} // namespace game::scenes
