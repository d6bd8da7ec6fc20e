#pragma once

#include "base/GoalTypes.h"
#include "core/Line.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// The progress of a goal. It only ever rises.
inline constexpr int kGoalOpen = 0;
inline constexpr int kGoalReached = 1;
inline constexpr int kGoalCollected = 2;

/// The kind of each goal list, in the order in which the lists are kept and stored.
inline constexpr std::array kGoalLists{GoalTypes::rank,        GoalTypes::region,         GoalTypes::build,
                                       GoalTypes::scavenge,    GoalTypes::kills,          GoalTypes::victory,
                                       GoalTypes::heroRevive,  GoalTypes::heroTrain,      GoalTypes::heroLevelup,
                                       GoalTypes::heroPromote, GoalTypes::specialMission, GoalTypes::criticalHits};
inline constexpr int kRegionGoals = 1;
inline constexpr int kIslandGoals = 10;
inline constexpr int kGoalTabCount = 6;

/// An achievement that pays gold once.
struct GoalItem {
    /// Made from `goalNameNum` whenever the language changes.
    std::string goalName;
    Line goalNameNum{};
    /// Its place in its list, which is also the building, province or island that it is about.
    int goalID = 0;
    float goalQuantity = 1;
    int goalReward = 0;
};

/// The goals of one kind.
struct GoalClass {
    GoalTypes goalType = GoalTypes::any;
    /// The tab of the goals screen that shows them.
    int goalGroupID = 0;
    std::vector<GoalItem> goals;
};

} // namespace game
