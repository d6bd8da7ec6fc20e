/*
 * Declares the builder that adds the splash screen to a given root.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

void BuildSplashScene(engine::SceneObject& root);

} // namespace game::scenes
