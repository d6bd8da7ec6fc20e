#pragma once

#include "core/PlayerSquad.h"

namespace game::scenes {

/// Gives the squad a template for everything in the catalogues. None is built before it is first used.
void FillCatalogues(PlayerSquad& squad);
/// Gives it the colours, tiles, skins and faces that the screens share.
void FillArt(PlayerSquad& squad);

} // namespace game::scenes
