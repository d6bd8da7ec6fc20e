#pragma once

#include "core/DefaultGameValues.h"

namespace game {

/// How one of the base's buildings grows. Its levels are shared out among bays, which fill one after another.
struct BuildingPlan {
    /// Its entry of `buildingUpgraded`, which is also the id of its goal.
    int index;
    int bays;
    int levelsPerBay;
    int priceStep;
    int playerLevelsPerLevel;

    int Level() const { return Values().buildingUpgraded.at(index); }
    bool IsComplete() const { return Level() >= bays * levelsPerBay; }
    /// What the next level asks for, in resources and of the player.
    int Price() const { return priceStep * (Level() + 10) * Level(); }
    int PlayerLevelNeeded() const { return playerLevelsPerLevel * Level(); }
    bool IsUnlocked() const { return Values().playerLevel >= PlayerLevelNeeded(); }
};

/// Tents hold more heroes, the med bay heals them sooner, and the ammo bay allows a costlier squad.
inline constexpr BuildingPlan kTentPlan{
    .index = kTents, .bays = 1, .levelsPerBay = 6, .priceStep = 100, .playerLevelsPerLevel = 10};
inline constexpr BuildingPlan kMedBayPlan{
    .index = kMedBay, .bays = 3, .levelsPerBay = 10, .priceStep = 20, .playerLevelsPerLevel = 2};
inline constexpr BuildingPlan kAmmoBayPlan{
    .index = kAmmoBay, .bays = 3, .levelsPerBay = 10, .priceStep = 40, .playerLevelsPerLevel = 3};

} // namespace game
