#include "core/DefaultGameValues.h"

#include "base/GameGoals.h"
#include "core/TimeStamp.h"
#include "core/storage/GoalsDbScript.h"
#include "core/storage/RosterDbHeroScript.h"
#include "core/storage/StatsDbScript.h"
#include "core/storage/StoredNumber.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace game {

namespace {

/// Entries that the catalogues have gained since the row was written keep their start values.
void Merge(std::vector<int>& current, const std::vector<int>& stored)
{
    current.resize(std::max(current.size(), stored.size()));
    std::ranges::copy(stored, current.begin());
}

template <class T>
T UnlessEmpty(const T& stored, const std::type_identity_t<T>& fallback)
{
    return stored.empty() ? fallback : stored;
}

} // namespace

void DefaultGameValues::LoadGoals()
{
    for (int list = 0; list < kGoalListCount; ++list) {
        goalStats.at(list).assign(gameGoals->playerGoals.at(list).goals.size(), kGoalOpen);
    }
    goalsdbScript->FetchGoalsData();
    if (goalsExists) {
        GetGoalData();
    } else {
        SetGoalData();
    }
}

void DefaultGameValues::LoadStats()
{
    statsdbScript->FetchStatsData();
    if (statsExists) {
        GetPlayerData();
    } else {
        SetPlayerData();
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

void DefaultGameValues::GetPlayerData()
{
    for (const SGroup& row : statsdbScript->statsDatabaseList) {
        playerLevel = SafeLevel(row.p1);
        playerXP = row.p2;
        gold = row.p3;
        resources = row.p4;
        energy = row.p5;
        provinceReached = SafeLevel(row.p6);
        missionReached = SafeLevel(row.p7);
        Merge(weaponsQty, row.p8);
        Merge(headsQty, row.p9);
        Merge(bodiesQty, row.p10);
        Merge(legsQty, row.p11);
        Merge(equipQty, row.p12);
        Merge(packQty, row.p13);
        Merge(buildingUpgraded, row.p14);
        std::ranges::transform(buildingUpgraded, buildingUpgraded.begin(), SafeLevel<int>);
        energyLastUpdate = UnlessEmpty(row.p15, NowStamp());
        recruitLastUpdate = UnlessEmpty(row.p16, std::string(kNever));
        Merge(eiQty, row.p17);
        Merge(piQty, row.p18);
        eiSlots = UnlessEmpty(row.p19, eiSlots);
        piSlots = UnlessEmpty(row.p20, piSlots);
        missionsCompleted = row.p21;
        enemyKills = row.p22;
        highestCombo = row.p23;
        highestMatch = row.p24;
        Merge(specialMissions, row.p25);
        criticalHits = row.p26;
        dailyBonusLastUpdate = UnlessEmpty(row.p27, std::string(kNever));
        Merge(bonusActive, row.p28);
        consecutiveDays = SafeLevel(row.p29);
        playedLastUpdate = UnlessEmpty(row.p30, recruitLastUpdate);
        playedLastFromDB = playedLastUpdate;
        engine::LogInfo("from DB: playedLastUpdate:{}", playedLastUpdate);
        engine::LogInfo("playedLastFromDB:{}", playedLastFromDB);
    }
}

void DefaultGameValues::SetPlayerData()
{
    if (std::exchange(statsDataSaving, true)) {
        engine::LogInfo("currently saving player stats, cannot save right now");
        return;
    }
    engine::LogInfo("updating player stats");
    StatsDbScript::AddStatsData({.p1 = playerLevel,
                                 .p2 = playerXP,
                                 .p3 = gold,
                                 .p4 = resources,
                                 .p5 = energy,
                                 .p6 = provinceReached,
                                 .p7 = missionReached,
                                 .p8 = weaponsQty,
                                 .p9 = headsQty,
                                 .p10 = bodiesQty,
                                 .p11 = legsQty,
                                 .p12 = equipQty,
                                 .p13 = packQty,
                                 .p14 = buildingUpgraded,
                                 .p15 = energyLastUpdate,
                                 .p16 = recruitLastUpdate,
                                 .p17 = eiQty,
                                 .p18 = piQty,
                                 .p19 = eiSlots,
                                 .p20 = piSlots,
                                 .p21 = missionsCompleted,
                                 .p22 = enemyKills,
                                 .p23 = highestCombo,
                                 .p24 = highestMatch,
                                 .p25 = specialMissions,
                                 .p26 = criticalHits,
                                 .p27 = dailyBonusLastUpdate,
                                 .p28 = bonusActive,
                                 .p29 = consecutiveDays,
                                 .p30 = playedLastUpdate});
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
    if (!marked.empty() || rosterdbHeroScript->HasUnwrittenRows()) {
        heroesDataSaving = true;
        rosterdbHeroScript->UpdateRosterData(marked);
    }
}

void DefaultGameValues::SaveEverything()
{
    if (!startedUp_ || !languageConfirmed) {
        return;
    }
    SaveMarkedHeroes();
    SetPlayerPreferences();
    SetPlayerData();
    SetGoalData();
}

} // namespace game
