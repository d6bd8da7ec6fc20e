#pragma once

#include "engine/scene/Template.h"

namespace game::scenes {

/// The objects that outlive every scene: the game's state, the squad, the sounds and the loading overlay.
/// The frame after a copy is made, the save is loaded and the rules are ready for any scene.
engine::Template SharedObjects();

} // namespace game::scenes
