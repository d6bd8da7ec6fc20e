#pragma once

#include "engine/scene/Template.h"

namespace game::scenes {

/// A row of a hero list (`RosterPanel`), switched off, for a list that stretches its rows to its own width.
engine::Template RosterRowTemplate();

} // namespace game::scenes
