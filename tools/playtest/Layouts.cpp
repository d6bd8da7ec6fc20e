/*
 * Turns campaign mission numbers into generated layouts and prints each one as JSON. Generation
 * works through shared state: GenerateLayout sets the current mission, province and country in
 * game::Values() before it calls the generator, and PrintLayouts then reads the result back from
 * gameMissions there. Each layout must therefore be described before the next one is generated.
 */
#include "playtest/Layouts.h"

#include "core/Campaign.h"
#include "core/DefaultGameValues.h"
#include "missions/GameMissions.h"
#include "missions/layouts/LayoutNames.h"
#include "missions/layouts/LayoutTable.h"
#include "missions/layouts/MissionWaves.h"
#include "playtest/Player.h"

#include <ostream>

namespace playtest {
namespace {

Report Describe(const game::SceneStats& panel)
{
    Report rows = Report::array();
    for (const game::PropStats& row : panel.sceneProps) {
        rows.push_back({game::kScenePropNames.at(static_cast<int>(row.propName)), row.propAmount, row.propXPos,
                        row.propYPos, row.propRot});
    }
    return {{"ground", panel.sceneNumber}, {"rotation", panel.sceneRotation}, {"rows", rows}};
}

Report Describe(int number, const game::GameMissions& mission)
{
    const game::LocationStats& layout = *mission.missionDetails;
    Report line{{"mission", number},
                {"location", game::kLocationNames.at(static_cast<int>(layout.locationType))},
                {"boss", game::kBossPropNames.at(static_cast<int>(layout.bossProp))},
                {"loot", Report::array()}};
    for (const game::Loot& loot : layout.missionLoot) {
        line["loot"].push_back(game::kMissionLootNames.at(static_cast<int>(loot.lootType)));
    }
    for (const game::SceneStats& panel : layout.locationScene) {
        // "panels" appears with the first panel, so a layout without any has no such key, whereas
        // "loot" is there even when empty.
        line["panels"].push_back(Describe(panel));
    }
    for (const game::Wave& wave : mission.missionWaves) {
        Report& classes = line["waves"].emplace_back();
        for (const game::EnemyStats& enemy : wave) {
            classes.push_back(static_cast<int>(enemy.name));
        }
    }
    return line;
}

} // namespace

bool IsLab(int number)
{
    // A number above the offset may still be an island, which is no laboratory.
    return number > game::kLabOffset && !game::IsIsland(number);
}

void GenerateLayout(int number)
{
    game::DefaultGameValues& values = game::Values();
    values.inLab = IsLab(number);
    // Laboratory kLabOffset + 5 gets current mission 5, while the generator below still receives
    // the full number.
    values.currentMission = values.inLab ? number - game::kLabOffset : number;
    // The province follows from the mission and the country from the province, so these lines keep
    // their order.
    values.currentProvinceNum = game::ProvinceOfMission(values.currentMission);
    values.currentCountryNum = game::CountryOfProvince(values.currentProvinceNum);
    game::GenerateMission(number);
}

void PrintLayouts(const RunOptions& options, std::ostream& out, Report& report)
{
    Player player(options);
    player.StartIn("GoalsScene");
    for (int count = 0; const int number : game::LayoutTable::Campaign().Missions()) {
        GenerateLayout(number);
        out << Describe(number, *game::Values().gameMissions) << '\n';
        report["layouts"] = ++count;
    }
}

} // namespace playtest
