#pragma once

#include "core/ObjectPool.h"

namespace game::scenes {

/// All that the battle's pool holds. The looks are in assets/effects/battle.yaml and assets/models/battle.yaml.
std::vector<PoolItem> BattlePoolItems();
/// The whirl of a revive, which rises along its object's +y and then switches itself off.
engine::Template ReviveWindTemplate();

} // namespace game::scenes
