#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

/// Adds the pop-up, switched off, that names the goals just reached. It carries a GoalPopUpScript.
engine::SceneObject& AddGoalPopUp(engine::SceneObject& parent);

} // namespace game::scenes
