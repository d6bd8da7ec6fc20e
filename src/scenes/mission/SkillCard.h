#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class ActionManager;
}

namespace game::scenes {

/// Adds the card about a squad member, switched off. It lies over the board and leaves the stat bars free, which end
/// with the field at `fieldFoot` from the top.
void AddSkillCard(engine::SceneObject& screen, ActionManager& battle, float fieldFoot);

} // namespace game::scenes
