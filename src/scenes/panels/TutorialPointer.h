#pragma once

#include "base/Tutorial.h"

namespace game::scenes {

/// Turns of the hand, which would leave the screen near its bottom or its right edge.
inline constexpr int kFromAbove = 180;
inline constexpr int kFromLeft = -70;

/// Adds the tutorial's group, switched off and drawn on top. Its hand is named "TutorialPointer".
engine::SceneObject& AddTutorialPointer(engine::SceneObject& root, std::vector<TutClass> steps);

} // namespace game::scenes
