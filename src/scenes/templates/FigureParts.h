#pragma once

#include "engine/scene/SceneObject.h"

#include <string_view>

namespace game::scenes {

/// A bone or a marker of the model built into `figure`. Throws when the model has none of that name.
engine::SceneObject& PartOf(const engine::SceneObject& figure, std::string_view name);

} // namespace game::scenes
