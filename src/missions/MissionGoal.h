#pragma once

namespace game {

struct GoalStanding {
    int reward;
    bool isOpen;
};

/// The goal that the current mission leads to: its island's, or else its province's.
GoalStanding MissionGoal();

} // namespace game
