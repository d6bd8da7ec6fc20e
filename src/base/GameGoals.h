#pragma once

#include "base/GoalClass.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace game {

class Goals;

/// Knows every goal and notices when one is reached. The gold is paid only when the player collects it.
class GameGoals : public engine::Behaviour {
public:
    /// In the order of kGoalLists.
    std::vector<GoalClass> playerGoals;
    /// A row of the goals screen, switched off.
    engine::Template goalPanel;
    /// The result of the last check.
    bool isCompleted = false;
    float percentage = 0;
    /// The kind of the last event, until the next one.
    GoalTypes goalReachedType = GoalTypes::rank;

    /// After an event: marks every open goal that is now reached, and names the first three in the scene's pop-up.
    void GoalCompletedPopUp(GoalTypes event, int eventID = 0);
    /// Measures one goal, and marks it if it is reached.
    void GoalCompletedCheck(GoalTypes goalType, const GoalItem& goalItem);
    /// Measures the goals of one tab and lists them on the goals screen.
    void ShowGoals(int goalGroup, Goals& screen);
    /// The goals that are reached but not collected.
    static int UncollectedCount();

private:
    float Progress(GoalTypes goalType, const GoalItem& goal) const;
    float RankProgress(const GoalItem& goal) const;
    void AddRow(Goals& screen, int list, const GoalItem& goal) const;
    static void Announce(const std::vector<std::string>& names);
};

} // namespace game
