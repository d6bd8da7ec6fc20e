/*
 * Holds the words that layout files use for places, boss props, scenery and loot. The layout
 * reader looks a word up in one of these arrays and casts its index to the matching enumeration,
 * so the order here must follow the enumerators exactly. A name inserted on one side only would
 * silently shift the meaning of those behind it.
 */
#pragma once

#include <array>
#include <string_view>

// How the layout enumerations are spelt in assets, by value.
namespace game {

inline constexpr auto kLocationNames = std::to_array<std::string_view>({"beach", "mountain", "highway", "jungle", "farm", "barracks", "industry", "town", "lab", "island", "sanctuary"});

// "bunker" stands at index 4 and so reads as BossPropName::bunker.
inline constexpr auto kBossPropNames = std::to_array<std::string_view>({"none", "boat_speed", "boat_wooden", "building_combo", "bunker", "vehicles", "barrels_combo", "cave", "generator", "guard_post", "old_building_combo", "sandbags", "gate_boom", "barrier_closed_combo", "anti_vehicle", "empty_0", "empty_1", "tent_open", "coffin", "campsite_combo", "tractor", "antenna_station", "watertanks_combo"});

// Some words also occur among the boss props at another index: "vehicles" is 44 here and 5 there,
// so the two arrays cannot stand in for each other.
inline constexpr auto kScenePropNames = std::to_array<std::string_view>({"none", "street_signs_combo", "street_poles_combo", "military_tan_combo", "aloe_vera", "highway_signs_combo", "guard_rail_left_broken", "guard_rail_left_slope", "guard_rail_left_turn", "guard_rail_right_broken", "guard_rail_right_slope", "guard_rail_right_turn", "guard_rail_straight", "bush", "container_combo", "military_green_combo", "crate_wood_combo", "wood_fence_combo", "fence_wood_combo", "fence_metal_combo", "fence_concrete_combo", "lettuce", "highway_poles_combo", "plant_1", "plant_2", "plant_3", "military_signs_combo", "barriers_combo", "stone_a", "stone_b", "stone_dual", "stone_triple", "tree_1", "tree_2", "tree_3", "tree_4_dual_bent", "tree_4_dual_straight", "tree_4_single_bent", "tree_4_single_straight", "plants_combo", "solar_green_pole", "solar_tan_pole", "waves", "ammo_crate", "vehicles", "tractor", "crate_stack", "highway_overhead_full", "empty2", "empty3", "empty4", "building_combo", "military_structures_combo", "watertanks_combo", "grass", "woodpile_combo", "campfire_combo"});

inline constexpr auto kMissionLootNames = std::to_array<std::string_view>({"armour", "weapon", "gold"});

} // namespace game
