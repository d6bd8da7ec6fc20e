/*
 * Loads the goals and the player's statistics from database rows, and saves them together with the
 * roster. Loading puts start values in place first, then lays the fetched rows over them and
 * clamps the statistics to their bounds. Saving raises one flag for each kind of data as it hands
 * the records to the database scripts. SaveEverything does nothing until the game has started up
 * and the language is confirmed.
 */
#include "core/DefaultGameValues.h"

#include "base/GameGoals.h"
#include "core/TimeStamp.h"
#include "core/storage/GoalsDbScript.h"
#include "core/storage/RosterDbHeroScript.h"
#include "core/storage/SaveFile.h"
#include "core/storage/StatsDbScript.h"
#include "core/storage/StatsMembers.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace game {

namespace {

/// Entries that the catalogues have gained since the row was written keep their start values.
void Merge(std::vector<int>& current, const std::vector<int>& stored)
{
    // The list takes the longer of the two lengths and the stored entries overwrite its front: {0,
    // 0, 0, 0} with a stored {5, 7} becomes {5, 7, 0, 0}.
    current.resize(std::max(current.size(), stored.size()));
    std::ranges::copy(stored, current.begin());
}

template <class T>
T UnlessEmpty(const T& stored, const std::type_identity_t<T>& fallback)
{
    return stored.empty() ? fallback : stored;
}

template <class Number>
Number Within(Number stored, const Bounds& bounds)
{
    return std::clamp(stored, static_cast<Number>(bounds.lowest), static_cast<Number>(bounds.highest));
}

template <class Number>
void Load(Number stored, const StatsMember<Number>& member, Number& field)
{
    field = Within(stored, member.bounds);
}

void Load(const std::string& stored, const StatsMember<std::string>& /*member*/, std::string& field)
{
    field = UnlessEmpty(stored, field);
}

void Load(const std::vector<int>& stored, const StatsMember<std::vector<int>>& member, std::vector<int>& field)
{
    // A whole listing is replaced outright, since merging would leave old entries behind a shorter
    // stored list. An empty one changes nothing.
    if (member.listing == Listing::whole) {
        field = UnlessEmpty(stored, field);
    } else {
        Merge(field, stored);
    }
    // Clamps the finished list, so entries that did not come from the row are held to the bounds
    // too.
    std::ranges::transform(field, field.begin(), [&member](int entry) { return Within(entry, member.bounds); });
}

} // namespace

void DefaultGameValues::LoadGoals()
{
    // The lists get their catalogue lengths before the rows are read, because GetGoalData merges
    // into them and a goal that a row lacks must stay open.
    for (int list = 0; list < kGoalListCount; ++list) {
        goalStats.at(list).assign(gameGoals->playerGoals.at(list).goals.size(), kGoalOpen);
    }
    goalsdbScript->FetchGoalsData();
    if (goalsExists) {
        GetGoalData();
    } else if (SaveExists()) {
        // A save without goals keeps the open lists and marks them as changed. A new game leaves
        // the flag alone.
        goalsChanges = true;
    }
}

void DefaultGameValues::LoadStats()
{
    // A row that lacks a later member keeps its start value; one without the time of the last play takes that of the
    // recruits.
    SGroup start = StatsRecord();
    start.p30.clear();
    statsdbScript->FetchStatsData(start);
    if (statsExists) {
        GetPlayerData();
    }
    // A veteran who has lost only the preferences is not sent back to the tutorial.
    if (engine::Service<engine::Preferences>().WasUnreadable() && missionReached > 1) {
        gameTutorials = 0;
        SetPlayerPreferences();
    }
}

void DefaultGameValues::GetGoalData()
{
    for (const GGroup& row : goalsdbScript->goalsDatabaseList) {
        for (int list = 0; list < kGoalListCount; ++list) {
            Merge(goalStats.at(list), row.p.at(list));
        }
    }
}

SGroup DefaultGameValues::StatsRecord() const
{
    SGroup record;
    ForEachStatsMember([this, &record](const auto& member) { record.*member.stored = this->*member.field; });
    return record;
}

void DefaultGameValues::GetPlayerData()
{
    for (const SGroup& row : statsdbScript->statsDatabaseList) {
        ForEachStatsMember([this, &row](const auto& member) { Load(row.*member.stored, member, this->*member.field); });
        // Comes after the members are loaded, so the fallback is recruitLastUpdate as the row has
        // left it.
        playedLastUpdate = UnlessEmpty(row.p30, recruitLastUpdate);
        playedLastFromDB = playedLastUpdate;
        engine::LogInfo("from DB: playedLastUpdate:{}", playedLastUpdate);
        engine::LogInfo("playedLastFromDB:{}", playedLastFromDB);
    }
}

void DefaultGameValues::SetPlayerData()
{
    // Raises the flag and tests its old value in one step. A call during a write returns without
    // queueing anything.
    if (std::exchange(statsDataSaving, true)) {
        engine::LogInfo("currently saving player stats, cannot save right now");
        return;
    }
    engine::LogInfo("updating player stats");
    StatsDbScript::AddStatsData(StatsRecord());
}

void DefaultGameValues::SetGoalData()
{
    if (std::exchange(goalsDataSaving, true)) {
        engine::LogInfo("currently saving goals, cannot save right now");
        return;
    }
    engine::LogInfo("updating goal stats");
    GoalsDbScript::AddGoalsData({goalStats});
}

void DefaultGameValues::SaveMarkedHeroes()
{
    heroesChanges = false;
    // Returning here leaves the heroes marked as changed, so a later call can still pick them up.
    if (heroesDataSaving) {
        return;
    }
    std::vector<HeroPtr> marked;
    for (const HeroPtr& hero : playerRoster) {
        if (hero->HasChanged()) {
            hero->MarkStored();
            marked.push_back(hero);
        }
    }
    // Rows that are still unwritten go out even when no hero has changed.
    if (!marked.empty() || rosterdbHeroScript->HasUnwrittenRows()) {
        heroesDataSaving = true;
        rosterdbHeroScript->UpdateRosterData(marked);
    }
}

void DefaultGameValues::WriteFirstRows()
{
    heroesDataSaving = true;
    // The whole roster is added here, whatever the heroes' change marks say.
    rosterdbHeroScript->AddRosterData(playerRoster);
    SetPlayerData();
    SetGoalData();
}

void DefaultGameValues::SaveEverything()
{
    if (!startedUp_ || !languageConfirmed) {
        return;
    }
    SetPlayerPreferences();
    AtOneSavePoint([this] {
        SaveMarkedHeroes();
        SetPlayerData();
        SetGoalData();
    });
}

} // namespace game
