#pragma once

#include "core/TextTable.h"

#include <array>
#include <vector>

/// The fixed numbers and words of the game.
namespace game::Constants {

// The board. Durations are in seconds.
inline constexpr int Rows = 6;
inline constexpr int Columns = 6;
inline constexpr float SwapDuration = 0.2f;
inline constexpr float NewTilesWait = 0.05f;
inline constexpr float MoveAnimationMinDuration = 0.1f;
inline constexpr float ShuffleDuration = 0.5f;
inline constexpr float BonusWaitDuration = 0.25f;
inline constexpr float ComboDuration = 2.0f;
inline constexpr int MinimumMatches = 3;
inline constexpr int MinimumMatchesForBonus2 = 5;
inline constexpr int OverheatStartCounter = 6;

// Heroes, by ClassType. A cap is what a stat may gain with each rank.
inline constexpr std::array healthCaps{2, 3, 4, 5, 1};
inline constexpr std::array staminaCaps{5, 4, 1, 3, 2};
inline constexpr std::array strengthCaps{4, 1, 3, 2, 5};
inline constexpr std::array accuracyCaps{3, 2, 5, 1, 4};
inline constexpr std::array dexterityCaps{1, 5, 2, 4, 3};
inline constexpr std::array classBaseHealth{100, 100, 100, 100, 100};
inline constexpr std::array classBaseEnergy{100, 100, 100, 100, 100};
inline constexpr std::array classBaseXP{100, 100, 100, 100, 100};
inline constexpr int heroBaseMultiplier = 3;
inline constexpr int playerBaseMultiplier = 3;

// Familiars, by kind.
inline constexpr std::array familiarBaseHealth{100, 110, 110, 115, 120, 130, 150};
inline constexpr std::array familiarBaseEnergy{105, 110, 100, 100, 110, 115, 120};
inline constexpr std::array familiarBaseDamage{10, 20, 24, 26, 30, 40, 50};
inline constexpr std::array familiarBaseSpeed{2.25f, 1.375f, 1.5f, 2.0f, 1.95f, 2.125f, 1.5f};
inline constexpr std::array familiarBaseCost{1.0f, 2.25f, 3.4f, 4.2f, 7.0f, 16.0f, 40.0f};
inline constexpr std::array familiarAttackWait{0.15f, 0.15f, 0.15f, 0.3f, 0.5f, 0.5f, 0.8f};

// Enemies, by EnemyClassName. A cap is both the first value of a stat and the pace of its growth.
inline constexpr std::array enemy_staminaCaps{1, 2, 3, 1, 1, 1, 2, 3, 1, 3, 2, 3, 3,
                                              3, 4, 4, 4, 3, 3, 3, 4, 5, 5, 5, 4};
inline constexpr std::array enemy_strengthCaps{1, 2, 2, 3, 4, 3, 5, 5, 2, 1, 1, 3, 2,
                                               3, 2, 3, 4, 2, 2, 3, 4, 5, 4, 5, 4};
inline constexpr std::array enemy_accuracyCaps{1, 3, 4, 3, 4, 1, 2, 3, 2, 4, 2, 1, 1,
                                               2, 3, 4, 5, 3, 4, 2, 3, 4, 4, 4, 5};
inline constexpr std::array enemy_dexterityCaps{1, 2, 3, 3, 4, 4, 5, 5, 2, 5, 2, 1, 3,
                                                4, 1, 2, 3, 2, 3, 3, 5, 4, 5, 4, 4};
inline constexpr std::array enemy_healthDefaults{10, 15, 20, 30, 40, 30, 40, 50, 20, 100, 10, 15, 10,
                                                 15, 15, 20, 25, 20, 15, 20, 30, 40, 40,  50, 60};
inline constexpr std::array enemy_healthMod{2, 3, 4, 5, 7, 5, 8, 10, 2, 12, 2,  3, 3,
                                            4, 4, 5, 6, 2, 3, 4, 5,  6, 8,  10, 10};
inline constexpr std::array enemy_damageDefaults{15, 20, 25, 30, 35, 40, 45, 50, 25, 30, 15, 25, 15,
                                                 20, 30, 35, 40, 40, 35, 30, 50, 60, 40, 45, 50};
/// The aim offset by aim group, then by row - 1.
inline constexpr std::array<std::array<int, 4>, 5> enemy_aimPos{
    {{-11, -14, -18, -28}, {-10, -12, -16, -24}, {-8, -10, -14, -20}, {-3, -4, -6, -8}, {-1, -1, -2, -2}}};

/// The first province of each country, then one past the last province.
inline constexpr std::array countryRegions{1, 7, 11, 14, 21};
/// By province - 1: the missions at which a new stage of waves begins. The first is the province's first mission.
extern const std::vector<std::vector<int>> provinceWavesChange;
/// By province - 1, then by stage: the number of enemies in each wave.
extern const std::vector<std::vector<std::vector<int>>> provinceZombieWaves;
/// By country, counted from 1: its last mission.
inline constexpr std::array displayedMissionNum{0, 99, 135, 170, 239};
/// By island: its province - 1.
inline constexpr std::array islandRegions{1, 2, 3, 4, 5, 7, 8, 14, 15, 17, 18, 19};
/// By location type: its missions. The list for `lab` holds the last mission of every province.
extern const std::vector<std::vector<int>> missionLocations;
/// By location type: the enemy class of each slot of a wave. Island i starts at slot i.
extern const std::vector<std::vector<int>> locationEnemyTypes;
/// By enemy class, without the bosses: its first mission, and the location type where it is at home or -1.
inline constexpr std::array enemyStartLocations{1,  4,  9,  31, 48, 66, 78,  93,  21,  99,  14,
                                                29, 52, 53, 47, 62, 91, 103, 122, 151, 185, 214};
inline constexpr std::array enemyHome{-1, 7, 5, 4, 6, -1, -1, -1, 1, -1, 3, 4, 0, 0, 6, 2, -1, 1, 6, 3, 0, 4};

/// By province - 1: the number and the type of the stars on its loot.
inline constexpr std::array regionStarRarity{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4};
inline constexpr std::array regionStarQuality{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3};
/// By star type: the highest weapon id.
inline constexpr std::array weaponAllocation{47, 60, 108, 121};
/// The minutes that a daily bonus lasts, by day in a row - 1.
inline constexpr std::array timings{30, 45, 60, 75, 120};

inline constexpr TextTable weaponCategory{"weaponCategory"};
inline constexpr TextTable armourCategory{"armourCategory"};
inline constexpr TextTable comboWords{"comboWords"};
inline constexpr TextTable skillWords{"skillWords"};
inline constexpr TextTable winStateTexts{"winStateTexts"};
inline constexpr TextTable classNames{"classNames"};
inline constexpr TextTable classDescription{"classDescription"};
inline constexpr TextTable skillTitle{"skillTitle"};
inline constexpr TextTable skillDescription{"skillDescription"};
inline constexpr TextTable missionTypeName{"missionTypeName"};
inline constexpr TextTable rankName{"rankName"};
inline constexpr TextTable packDescription{"packDescription"};
inline constexpr TextTable equipDescription{"equipDescription"};
inline constexpr TextTable bonusTileDescription{"bonusTileDescription"};
inline constexpr TextTable locationTypeName{"locationTypeName"};
inline constexpr TextTable provinceName{"provinceName", TextTable::Rows::LatinAndThai};
inline constexpr TextTable islandName{"islandName", TextTable::Rows::LatinAndThai};
inline constexpr TextTable packTitle{"packTitle", TextTable::Rows::EnglishOnly};
inline constexpr TextTable equipTitle{"equipTitle", TextTable::Rows::EnglishOnly};

} // namespace game::Constants
