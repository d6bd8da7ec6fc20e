#pragma once

#include "engine/scene/Scenes.h"

#include <vector>

namespace game::scenes {

/// The game's scenes, in the order of SceneName.
std::vector<engine::SceneDefinition> SceneList();

} // namespace game::scenes
