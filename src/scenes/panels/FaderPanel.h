#pragma once

#include "core/SceneFader.h"

#include <functional>

namespace game::scenes {

/// Adds the scene's fader, on a canvas of its own above everything else.
SceneFader& AddSceneFader(engine::SceneObject& root);

/// The handler of a button that leads to another scene.
std::function<void()> GoTo(SceneFader& fader, SceneName scene);

} // namespace game::scenes
