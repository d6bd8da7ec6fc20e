#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Bends a limb of two segments so that its end lies on a goal and is turned like it: a hand on a grip, a planted foot.
/// The limb is the end's parent and grandparent. At rest it must be a little bent, and its bones must share their axes.
/// `bend` is the side to which the joint points, in the space that the limb hangs in.
void Reach(SceneObject& end, const SceneObject& goal, Vec3 bend);

} // namespace engine
