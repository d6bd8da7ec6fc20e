#pragma once

#include "engine/scene/Template.h"

namespace game::scenes {

/// A row of a hero list (`RosterPanel`), switched off, for a list that stretches its rows to its own width.
engine::Template RosterRowTemplate();
/// The same row for the hero editor, where its figures and the reason a hero cannot be chosen are read at the body's
/// size.
engine::Template PartnerRowTemplate();

} // namespace game::scenes
