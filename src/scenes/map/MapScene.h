/*
 * One call fills the given root with the campaign map's camera, world and controls.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

void BuildMapScene(engine::SceneObject& root);

} // namespace game::scenes
