#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class SquadSetup;
}

// The parts of the roster scene. Each fills its own fields of the set-up.
namespace game::scenes {

/// The squad's totals and its five slots, under the header.
void AddSquadSlots(engine::SceneObject& screen, SquadSetup& setup);
/// These two fill `area` and are switched off.
void AddHeroList(engine::SceneObject& area, SquadSetup& setup);
void AddBriefing(engine::SceneObject& area, SquadSetup& setup);
/// The pointer of the tutorial, which needs all the other parts.
void AddRosterTutorial(engine::SceneObject& root, SquadSetup& setup);

} // namespace game::scenes
