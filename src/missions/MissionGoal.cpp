/*
 * Reads reward and standing from two tables by the same list and index, with islands and provinces
 * both shifted to start at 0; a standing other than kGoalOpen counts as closed.
 */
#include "missions/MissionGoal.h"

#include "base/GameGoals.h"
#include "core/Campaign.h"
#include "core/DefaultGameValues.h"

namespace game {

GoalStanding MissionGoal()
{

    const DefaultGameValues& values = Values();
    const bool isIsland = IsIsland(values.currentMission);
    const int list = isIsland ? kIslandGoals : kRegionGoals;
    const int goal = isIsland ? values.currentMission - kFirstIsland : values.currentProvinceNum - 1;
    return {values.gameGoals->playerGoals.at(list).goals.at(goal).goalReward,
            values.goalStats.at(list).at(goal) == kGoalOpen};
}

} // namespace game
