#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

/// Adds the options, "OptionsMenu", switched off: a canvas that covers the screen and carries `OptionsMenu`.
engine::SceneObject& AddOptions(engine::SceneObject& root);

} // namespace game::scenes
