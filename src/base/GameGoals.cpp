/*
 * Measures the goals against the shared game values and records the reached ones in goalStats. An
 * event checks the goals still open and announces the new ones, while the goals screen measures a
 * tab and builds its rows. Both paths go through GoalCompletedCheck, which leaves its result in
 * percentage and isCompleted, so callers must read these before the next goal is checked.
 */
#include "base/GameGoals.h"

#include "base/Base.h"
#include "base/GoalPanel.h"
#include "base/GoalPopUpScript.h"
#include "base/Goals.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "core/Text.h"
#include "engine/ui/Label.h"
#include "missions/Map.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::size_t kMostNamesShown = 3;

int& ProgressCode(GoalTypes type, const GoalItem& goal)
{
    // The type's place in kGoalLists picks the row of goalStats: kills is fifth there, so it uses
    // row 4. Reordering kGoalLists would attach stored progress to the wrong goals.
    return Values().goalStats.at(std::ranges::find(kGoalLists, type) - kGoalLists.begin()).at(goal.goalID);
}

/// How far `value` has come on the way from `from` to `to`.
float Fraction(int value, float from, float to)
{
    // Only the lower end is limited, so a value beyond `to` gives more than 1. The two ends must
    // differ.
    return std::max(0.0f, (static_cast<float>(value) - from) / (to - from));
}

/// A province is done once the mission after its last is open.
float RegionProgress(int province)
{
    // Provinces count from 1, and the first starts from 0. If one province ended at mission 10 and
    // the next at 20, missionReached 15 would give 5 / 11 for the second.
    const int before = province == 1 ? 0 : LastMissionOfProvince(province - 1);
    return Fraction(Values().missionReached, static_cast<float>(before),
                    static_cast<float>(LastMissionOfProvince(province) + 1));
}

// The member pointer lets rank and stars share one search. An empty roster gives 0.
int HighestInRoster(int SquadHero::* value, bool withCandidates)
{
    int highest = 0;
    for (const HeroPtr& hero : Values().playerRoster) {
        if (withCandidates || !hero->IsCandidate()) {
            highest = std::max(highest, (*hero).*value);
        }
    }
    return highest;
}

/// Provinces and islands are listed only once their country is reached.
bool IsListed(int list, const GoalItem& goal)
{
    // A table value of 6 lists the provinces with goalID 0 to 4. Islands are judged by the region
    // they belong to, not by their own goalID.
    const int provincesKnown = Constants::countryRegions.at(Values().countryReached) - 1;
    if (list == kIslandGoals) {
        return Constants::islandRegions.at(goal.goalID) < provincesKnown;
    }
    return list != kRegionGoals || goal.goalID < provincesKnown;
}

} // namespace

void GameGoals::GoalCompletedPopUp(GoalTypes event, int /*eventID*/)
{
    // Must be set before the loop, because Progress compares it with the scavenge, revive and
    // train goals. It outlasts this call, so the goals screen measures those goals by the last
    // event too.
    goalReachedType = event;
    std::vector<std::string> names;
    for (const GoalClass& list : playerGoals) {
        for (const GoalItem& goal : list.goals) {
            // Goals already reached or collected are passed over, so none is announced twice.
            if (ProgressCode(list.goalType, goal) != kGoalOpen) {
                continue;
            }
            GoalCompletedCheck(list.goalType, goal);
            // The limit applies to the names alone. If five goals are reached at once, all five
            // are marked and three are named.
            if (isCompleted && names.size() < kMostNamesShown) {
                names.push_back(goal.goalName);
            }
        }
    }
    if (!names.empty()) {
        Values().goalsChanges = true;
        Announce(names);
    }
}

void GameGoals::Announce(const std::vector<std::string>& names)
{
    const DefaultGameValues& values = Values();
    const auto& popUp = values.sceneGoalPopUp->Get<GoalPopUpScript>();
    for (std::size_t place = 0; place < names.size(); ++place) {
        // The pop-up needs a panel for each name, as `at` throws beyond the last one.
        engine::SceneObject& panel = *popUp.goalPopUpPanel.at(place);
        ShowText(panel.Child(0).Get<engine::Label>(), names.at(place));
        panel.SetActive(true);
    }
    // Switched on after its panels are filled. GoalPopUpScript hides the panels again when it
    // closes.
    popUp.Object().SetActive(true);
    if (InScene(SceneName::BaseScene)) {
        values.baseScript->CheckGoalsUncollected();
    } else if (InScene(SceneName::MapScene)) {
        values.mapScript->CheckGoalsUncollected();
    }
}

void GameGoals::ShowGoals(int goalGroup, Goals& screen)
{
    for (int list = 0; list < kGoalListCount; ++list) {
        const GoalClass& goals = playerGoals.at(list);
        if (goals.goalGroupID != goalGroup) {
            continue;
        }
        for (const GoalItem& goal : goals.goals) {
            GoalCompletedCheck(goals.goalType, goal);
            // Also true for a goal reached earlier and still uncollected, not just for one found
            // now.
            if (ProgressCode(goals.goalType, goal) == kGoalReached) {
                Values().goalsChanges = true;
            }
            // Filtering comes after the check, so a goal that is not listed can still be marked as
            // reached.
            if (IsListed(list, goal)) {
                AddRow(screen, list, goal);
            }
        }
    }
}

void GameGoals::AddRow(Goals& screen, int list, const GoalItem& goal) const
{
    // The copy starts switched off. Its fields must be set before SetActive, since GoalPanel reads
    // them in OnActivate.
    auto& row = goalPanel.Copy(screen.goalsContent).Get<GoalPanel>();
    row.goalsScript = screen;
    row.goalType = list;
    row.goalID = goal.goalID;
    row.goldReward = goal.goalReward;
    // Still holds the result for this goal, because ShowGoals checks it just before adding the
    // row.
    row.currentPercent = percentage;
    ShowText(*row.panelName, goal.goalName);
    row.Object().SetActive(true);
}

void GameGoals::GoalCompletedCheck(GoalTypes goalType, const GoalItem& goalItem)
{
    percentage = Progress(goalType, goalItem);
    isCompleted = percentage >= 1;
    if (isCompleted) {
        int& code = ProgressCode(goalType, goalItem);
        // Taking the maximum keeps a collected goal at 2. Setting it to 1 would let its gold be
        // collected again.
        code = std::max(code, kGoalReached);
    }
}

float GameGoals::Progress(GoalTypes goalType, const GoalItem& goal) const
{
    const DefaultGameValues& values = Values();
    const auto share = [&goal](int value) { return Fraction(value, 0, goal.goalQuantity); };
    switch (goalType) {
    case GoalTypes::rank:
        return RankProgress(goal);
    case GoalTypes::region:
        // Goals count provinces from 0, RegionProgress from 1.
        return RegionProgress(goal.goalID + 1);
    case GoalTypes::build:
        return share(values.buildingUpgraded.at(goal.goalID));
    case GoalTypes::kills:
        return share(values.enemyKills);
    case GoalTypes::victory:
        return share(values.missionsCompleted);
    case GoalTypes::criticalHits:
        return share(values.criticalHits);
    case GoalTypes::specialMission:
        // The stored value serves directly as the fraction, so 1 means done.
        return static_cast<float>(values.specialMissions.at(goal.goalID));
    case GoalTypes::scavenge:
    case GoalTypes::heroRevive:
    case GoalTypes::heroTrain:
        // These goals have no counter: they are complete while the last event is of their kind and
        // at 0 otherwise. The code in goalStats is what remembers that they were reached.
        return goalReachedType == goalType ? 1 : 0;
    case GoalTypes::heroLevelup:
        // Candidates do not count towards rank, but they do count towards stars below.
        return share(HighestInRoster(&SquadHero::rank, false));
    case GoalTypes::heroPromote:
        return share(HighestInRoster(&SquadHero::stars, true));
    case GoalTypes::any:
        break;
    }
    return 0;
}

float GameGoals::RankProgress(const GoalItem& goal) const
{
    // Each rank goal is measured from the one before it, so quantities must rise along the first
    // list. With goals at levels 5 and 10, level 7 gives (7 - 5) / (10 - 5) = 0.4 for the second.
    const float previous = goal.goalID == 0 ? 0 : playerGoals.front().goals.at(goal.goalID - 1).goalQuantity;
    return Fraction(Values().playerLevel, previous, goal.goalQuantity);
}

int GameGoals::UncollectedCount()
{
    int count = 0;
    for (const std::vector<int>& list : Values().goalStats) {
        count += static_cast<int>(std::ranges::count(list, kGoalReached));
    }
    return count;
}

} // namespace game
