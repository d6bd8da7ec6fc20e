#pragma once

#include "core/Line.h"
#include "engine/scene/Template.h"

namespace game::scenes {

/// Adds the goals screen, switched off, over the whole of `area`.
engine::SceneObject& AddGoalsView(engine::SceneObject& area);
engine::Template GoalRowTemplate();

} // namespace game::scenes
