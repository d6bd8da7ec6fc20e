#pragma once

namespace game {

/// What a mission, a shop offer or a scavenging trip can yield. Missions use only the first three.
enum class LootType {
    armour,
    weapon,
    gold,
    recruit,
    equipitem,
    packitem,
    bundle,
    resources,
    energy,
    medbayboost,
    energyboost,
    squadcostboost
};

} // namespace game
