#pragma once

#include "missions/LootType.h"

#include <vector>

namespace game {

enum class LocationTypeName {
    beach,
    mountain,
    highway,
    jungle,
    farm,
    barracks,
    industry,
    town,
    lab,
    island,
    sanctuary
};

enum class BossPropName {
    none,
    boat_speed,
    boat_wooden,
    building_combo,
    bunker,
    vehicles,
    barrels_combo,
    cave,
    generator,
    guard_post,
    old_building_combo,
    sandbags,
    gate_boom,
    barrier_closed_combo,
    anti_vehicle,
    empty_0,
    empty_1,
    tent_open,
    coffin,
    campsite_combo,
    tractor,
    antenna_station,
    watertanks_combo
};

enum class ScenePropName {
    none,
    street_signs_combo,
    street_poles_combo,
    military_tan_combo,
    aloe_vera,
    highway_signs_combo,
    guard_rail_left_broken,
    guard_rail_left_slope,
    guard_rail_left_turn,
    guard_rail_right_broken,
    guard_rail_right_slope,
    guard_rail_right_turn,
    guard_rail_straight,
    bush,
    container_combo,
    military_green_combo,
    crate_wood_combo,
    wood_fence_combo,
    fence_wood_combo,
    fence_metal_combo,
    fence_concrete_combo,
    lettuce,
    highway_poles_combo,
    plant_1,
    plant_2,
    plant_3,
    military_signs_combo,
    barriers_combo,
    stone_a,
    stone_b,
    stone_dual,
    stone_triple,
    tree_1,
    tree_2,
    tree_3,
    tree_4_dual_bent,
    tree_4_dual_straight,
    tree_4_single_bent,
    tree_4_single_straight,
    plants_combo,
    solar_green_pole,
    solar_tan_pole,
    waves,
    ammo_crate,
    vehicles,
    tractor,
    crate_stack,
    highway_overhead_full,
    empty2,
    empty3,
    empty4,
    building_combo,
    military_structures_combo,
    watertanks_combo,
    grass,
    woodpile_combo,
    campfire_combo
};

/// One entry of a panel's scenery.
struct PropStats {
    ScenePropName propName = ScenePropName::none;
    /// Less than 1 places nothing.
    int propAmount = 0;
    /// -1 is the left side, 1 the right and 0 the middle; other values stand that many times as far out.
    int propXPos = 0;
    int propYPos = 0;
    int propRot = 0;

    bool operator==(const PropStats&) const = default;
};

/// One panel of the battlefield: a stretch of ground long enough for two waves.
struct SceneStats {
    /// The variant of the ground.
    int sceneNumber = 0;
    int sceneRotation = 0;
    std::vector<PropStats> sceneProps;
};

struct Loot {
    LootType lootType = LootType::armour;
};

/// The layout of one mission: where it takes place, what stands at its end, its loot and its panels.
struct LocationStats {
    LocationTypeName locationType = LocationTypeName::beach;
    /// A bunker marks the last mission of a province, which has a laboratory behind it.
    BossPropName bossProp = BossPropName::none;
    std::vector<Loot> missionLoot;
    std::vector<SceneStats> locationScene;
};

} // namespace game
