#pragma once

#include "board/BonusType.h"
#include "core/ClassType.h"
#include "engine/scene/Template.h"

namespace game::scenes {

/// A plain, grenade, mortar or special tile, named and tagged as the board expects.
engine::Template TileTemplate(ClassType type, BonusType kind);
engine::Template CheckerCellTemplate(int look);

/// What a removed tile of that kind leaves behind.
engine::Template BurstTemplate(ClassType type, BonusType kind);
/// The sparks that carry a matched tile to its hero.
engine::Template OrderSparksTemplate(ClassType type);
/// The sparks that a bonus tile throws at the tiles it blasts.
engine::Template BlastSparksTemplate();
/// The sparks that carry a matched tile to its daily-bonus bar.
engine::Template BarSparksTemplate(ClassType type);

} // namespace game::scenes
