#pragma once

#include "core/ObjectPool.h"

namespace game::scenes {

/// All that the battle's pool holds. The looks are in assets/effects/battle.yaml and assets/models/battle.yaml.
std::vector<PoolItem> BattlePoolItems();

} // namespace game::scenes
