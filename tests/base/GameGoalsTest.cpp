/*
 * Sets player statistics directly and checks which goals count as reached, which are named in the
 * pop-up and how far along the others are. An event runs through GoalCompletedPopUp, which marks
 * goals in goalStats and fills the pop-up's panels, while single goals are measured through
 * GoalCompletedCheck.
 */
#include "base/GameGoals.h"

#include "base/GoalPopUpScript.h"
#include "core/StartedGame.h"
#include "engine/ui/Label.h"
#include "scenes/panels/GoalPopUp.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GoalRules : public StartedGame {
protected:
    void SetUp() override
    {
        // The game must be started first, because building the pop-up stores it in Values().
        Start();
        const engine::Template popUp(
            "PopUps", [](engine::SceneObject& root) { Values().sceneGoalPopUp = scenes::AddGoalPopUp(root); });
        popUp.Copy();
    }

    // Reads the names before closing the pop-up, as only panels that are still active count. The
    // result is empty if the event reached nothing.
    static std::vector<std::string> NamesShownAfter(GoalTypes event)
    {
        Values().gameGoals->GoalCompletedPopUp(event);
        const auto& popUp = Values().sceneGoalPopUp->Get<GoalPopUpScript>();
        std::vector<std::string> names;
        for (const auto& panel : popUp.goalPopUpPanel) {
            if (panel->IsActive()) {
                names.push_back(panel->Child(0).Get<engine::Label>().Text());
            }
        }
        popUp.Close();
        return names;
    }

    static float Progress(int list, int goal)
    {
        GameGoals& goals = *Values().gameGoals;
        // The check leaves its result in the shared percentage field, so it has to be read before
        // another goal is checked.
        goals.GoalCompletedCheck(kGoalLists.at(list), goals.playerGoals.at(list).goals.at(goal));
        return goals.percentage;
    }
};

TEST_F(GoalRules, AnEventMarksEveryReachedGoalOnceAndNamesTheFirstThree)
{
    EXPECT_THAT(NamesShownAfter(GoalTypes::any), IsEmpty());
    EXPECT_FALSE(Values().goalsChanges);

    Values().playerLevel = 10;
    Values().missionReached = 16;
    Values().enemyKills = 25;
    Values().criticalHits = 10;
    Values().specialMissions.at(1) = 1;
    EXPECT_THAT(NamesShownAfter(GoalTypes::any),
                ElementsAre("Reach the rank of LIEUTENANT", "Liberate PATTANI", "Put down 25 zombies"));
    // Five goals are marked although the pop-up has room for three names. The later event names
    // just its own goal, so none of the five is announced twice.
    EXPECT_EQ(GameGoals::UncollectedCount(), 5);
    EXPECT_EQ(Values().goalStats.at(kIslandGoals).at(1), kGoalReached);
    EXPECT_TRUE(Values().goalsChanges);
    EXPECT_THAT(NamesShownAfter(GoalTypes::heroTrain), ElementsAre("Train a hero"));
}

TEST_F(GoalRules, ProgressCountsFromThePreviousGoalAndNeverUndoesACollection)
{
    Values().playerLevel = 15;
    Values().missionReached = 20;
    Values().goalStats.at(0).at(0) = kGoalCollected;
    EXPECT_EQ(Progress(0, 0), 1.5f);
    EXPECT_EQ(Values().goalStats.at(0).at(0), kGoalCollected);
    // Level 15 is halfway from 10 to 20, hence 0.5 here. The goal before it gives 15 / 10 = 1.5,
    // uncapped, and the one after has not begun, which gives 0 and not a negative value.
    EXPECT_EQ(Progress(0, 1), 0.5f);
    EXPECT_EQ(Progress(0, 2), 0);
    EXPECT_EQ(Progress(kRegionGoals, 1), 0.5f);

    Squad().CreateNewHero(0, 0, 5, true, 30, SquadHero::kCandidate);
    EXPECT_FLOAT_EQ(Progress(8, 0), 0.1f) << "a candidate's rank does not count";
}

} // namespace
} // namespace game
