#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class ActionManager;
}

namespace game::scenes {

/// Adds the tilted field with its light and air, its bare panels and the holders of all that stands on it.
void AddBattlefield(engine::SceneObject& root, ActionManager& battle);

/// Where the chest of that lane's squad member shows, from the middle of the canvas.
engine::Vec2 SquadMemberOnCanvas(int lane, const engine::SceneObject& camera);

} // namespace game::scenes
