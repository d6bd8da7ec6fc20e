/*
 * Places missions in provinces and provinces in countries by counting how many first entries in
 * the Constants tables have been reached.
 */
#include "core/Campaign.h"

#include "core/Constants.h"

#include <algorithm>

namespace game {

int ProvinceOfMission(int mission)
{
    if (IsIsland(mission)) {
        return Constants::islandRegions.at(mission - kFirstIsland) + 1;
    }
    const auto hasBegun = [mission](const std::vector<int>& stages) { return stages.front() <= mission; };
    return static_cast<int>(std::ranges::count_if(Constants::provinceWavesChange, hasBegun));
}

int LastMissionOfProvince(int province)
{
    return province == kProvinceCount ? kLastMission : Constants::provinceWavesChange.at(province).front() - 1;
}

int CountryOfProvince(int province)
{
    const auto hasBegun = [province](int firstProvince) { return firstProvince <= province; };
    // The last entry lies one past the last province, so it is left out. Province 8 has reached 1
    // and 7, which gives country 2.
    return static_cast<int>(
        std::count_if(Constants::countryRegions.begin(), Constants::countryRegions.end() - 1, hasBegun));
}

} // namespace game
