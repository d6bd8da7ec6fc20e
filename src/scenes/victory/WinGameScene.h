/*
 * Builds the whole victory scene under the object passed in.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

void BuildWinGameScene(engine::SceneObject& root);

} // namespace game::scenes
