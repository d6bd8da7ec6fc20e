#pragma once

#include "base/AttractorScript.h"

namespace game::scenes {

/// One of the three bars above the board: a glass tank under its tile, which fills from the bottom.
AttractorScript& AddBonusTank(engine::SceneObject& parent, int bar);

} // namespace game::scenes
