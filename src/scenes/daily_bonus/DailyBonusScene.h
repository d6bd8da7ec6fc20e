/*
 * Declares the one function that fills a given root with the scene.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

void BuildDailyBonusScene(engine::SceneObject& root);

} // namespace game::scenes
