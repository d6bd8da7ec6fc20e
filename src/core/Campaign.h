#pragma once

// Missions, provinces and countries all count from 1.
namespace game {

inline constexpr int kLastMission = 239;
inline constexpr int kProvinceCount = 20;
inline constexpr int kFirstIsland = 1000;
inline constexpr int kIslandCount = 12;

constexpr bool IsIsland(int mission)
{
    return mission >= kFirstIsland && mission < kFirstIsland + kIslandCount;
}

/// For a numbered mission or an island.
int ProvinceOfMission(int mission);
int LastMissionOfProvince(int province);
int CountryOfProvince(int province);

} // namespace game
