#include "playtest/LocationPictures.h"

#include "missions/layouts/LayoutNames.h"
#include "missions/layouts/LayoutTable.h"
#include "missions/layouts/MissionWaves.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Player.h"

#include <map>

namespace playtest {
namespace {

std::map<game::LocationTypeName, int> FirstMissionOfEachLocation()
{
    const game::LayoutTable& table = game::LayoutTable::Campaign();
    std::map<game::LocationTypeName, int> first;
    for (const int number : table.Missions()) {
        for (const std::string_view country : game::LayoutTable::kCountries) {
            if (const auto layout = table.Generate(country, number)) {
                first.try_emplace(layout->locationType, number);
            }
        }
    }
    return first;
}

} // namespace

std::vector<std::filesystem::path> WriteLocationPictures(const RunOptions& run, const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& [location, number] : FirstMissionOfEachLocation()) {
        Player player(run);
        player.StartIn("MissionScene", number);
        BoardPlayer(player).AwaitTurn();
        const std::string name(game::kLocationNames.at(static_cast<int>(location)));
        player.Shot(files.emplace_back(folder / ("location-" + name + ".png")));
    }
    return files;
}

} // namespace playtest
