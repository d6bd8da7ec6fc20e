#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class ActionManager;
} // namespace game

namespace game::scenes {

/// Adds under `parent` the builders of the squad and of the waves and the battle's pool, gives the camera its shake
/// (of the field), and fills the battle's crawlAnimeController, disguiseMaterial and aimIcon. The battle must have its
/// ActionPoolHolder and actionArea already; `canvas` is the layer of the objects' markers.
void AddUnits(engine::SceneObject& parent, ActionManager& battle, engine::SceneObject& camera,
              engine::SceneObject& canvas);

} // namespace game::scenes
