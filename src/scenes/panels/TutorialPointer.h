#pragma once

#include "base/Tutorial.h"

namespace game::scenes {

/// Turns of the hand, named by where its wrist lies: unturned it points up and to the left from below its target, which
/// would leave the screen near its bottom or its right edge. Each step turns it so that it covers none of the words
/// or the field that the step is about.
inline constexpr int kFromOverhead = 135;
inline constexpr int kFromAbove = 180;
/// The hand upright over what it points at.
inline constexpr int kFromStraightAbove = 170;
inline constexpr int kFromUpperLeft = 205;
inline constexpr int kFromUpperRight = 110;
inline constexpr int kFromLowerLeft = -70;
/// The wrist to the left and a little lower, which keeps the hand above a line of text under its target.
inline constexpr int kFromLowLeft = -100;
inline constexpr int kFromLeft = -125;
inline constexpr int kFromRight = 50;

/// Adds the tutorial's group, switched off and drawn on top. Its hand is named "TutorialPointer".
engine::SceneObject& AddTutorialPointer(engine::SceneObject& root, std::vector<TutClass> steps);

} // namespace game::scenes
