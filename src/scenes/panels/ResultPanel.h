#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class ActionManager;
class MissionEnd;
} // namespace game

namespace game::scenes {

/// Adds the result panel with its loot panel and its gold pop-up, switched off, as a canvas inside the battle's, and
/// makes it the battle's `missionEnd`. The battle's `sceneFader` and `missionState` must be set by then.
/// `missionManager` carries the board and its pool.
MissionEnd& AddResultPanel(engine::SceneObject& canvas, ActionManager& battle, engine::SceneObject& missionManager);

} // namespace game::scenes
