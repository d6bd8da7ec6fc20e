#pragma once

#include "base/Tutorial.h"

namespace game::scenes {

/// Adds the tutorial's group, switched off and drawn on top. Its hand is named "TutorialPointer".
engine::SceneObject& AddTutorialPointer(engine::SceneObject& root, std::vector<TutClass> steps);

} // namespace game::scenes
