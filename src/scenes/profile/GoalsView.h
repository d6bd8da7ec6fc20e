#pragma once

#include "core/Line.h"
#include "engine/scene/Template.h"

namespace game::scenes {

/// Adds the goals screen, switched off, over the whole of `area`.
engine::SceneObject& AddGoalsView(engine::SceneObject& area);
engine::Template GoalRowTemplate();

/// A pop-up that only explains something. `toggle` opens and closes it.
engine::SceneObject& AddExplanation(engine::SceneObject& parent, std::string name, std::string_view icon, Line title,
                                    Line text, const std::function<void(engine::SceneObject&)>& toggle);

} // namespace game::scenes
