#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

/// The battle of the mission that was generated last: the field in the upper half, the board in the lower.
void BuildMissionScene(engine::SceneObject& root);

} // namespace game::scenes
