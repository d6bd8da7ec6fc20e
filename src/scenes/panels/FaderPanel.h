#pragma once

#include "core/SceneFader.h"

namespace game::scenes {

/// Adds the scene's fader, on a canvas of its own above everything else.
SceneFader& AddSceneFader(engine::SceneObject& root);

} // namespace game::scenes
