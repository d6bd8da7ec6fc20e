/*
 * Routes a mission number to the country whose ranges hold it, and has that country's generator
 * draw the layout, store it in GameMissions and start on the waves. A laboratory belongs to the
 * country of its surface mission but is looked up under its own full number.
 */
#include "missions/layouts/MissionWaves.h"

#include "core/DefaultGameValues.h"
#include "engine/platform/Log.h"
#include "missions/GameMissions.h"
#include "missions/layouts/LayoutTable.h"

#include <array>

namespace game {
namespace {

struct Range {
    int first;
    int last;

    bool Holds(int number) const { return number >= first && number <= last; }
};

struct Country {
    Range missions;
    Range islands;
    MissionWaves* generator;
};

constexpr Range kIslands{1000, 1011};
// Ends before it starts, so Holds is false for every number.
constexpr Range kNoIslands{0, -1};

} // namespace

void MissionWaves::GenerateMissionWaves(int currentMission)
{
    gameMissions->tempCurrentProvince = Values().currentProvinceNum;
    std::optional<LocationStats> layout = LayoutTable::Campaign().Generate(country_, currentMission);
    if (!layout) {
        engine::LogWarning("{} has no layout for mission {}", country_, currentMission);
        return;
    }
    gameMissions->isLab = layout->locationType == LocationTypeName::lab;
    gameMissions->missionDetails = std::make_shared<const LocationStats>(std::move(*layout));
    gameMissions->MissionZombies(gameMissions->isLab);
}

void GenerateMission(int number)
{
    const DefaultGameValues& game = Values();
    const std::array countries{
        Country{{1, 99}, {1000, 1004}, game.missionWavesThailand.Get()},
        Country{{100, 135}, {1005, 1006}, game.missionWavesCambodia.Get()},
        Country{{136, 170}, kNoIslands, game.missionWavesLaos.Get()},
        Country{{171, 239}, {1007, 1011}, game.missionWavesVietnam.Get()},
    };
    // Numbers above 1011 are laboratories: 1150 becomes 150 and falls to Laos, while 1005 is an
    // island, stays as it is and falls to Cambodia.
    const int surfaceMission = number > kIslands.last ? number - kLabOffset : number;
    for (const Country& country : countries) {
        if (country.missions.Holds(surfaceMission) || country.islands.Holds(number)) {
            country.generator->GenerateMissionWaves(number);
        }
    }
}

} // namespace game
