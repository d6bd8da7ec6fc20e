#pragma once

#include <string>
#include <vector>

namespace game {

/// The player's progress as the Stats row stores it. The short names are those of the stored JSON.
struct SGroup {
    int p1 = 1;           ///< playerLevel
    int p2 = 0;           ///< playerXP
    int p3 = 0;           ///< gold
    int p4 = 0;           ///< resources
    float p5 = 0;         ///< energy
    int p6 = 1;           ///< provinceReached
    int p7 = 1;           ///< missionReached
    std::vector<int> p8;  ///< weaponsQty
    std::vector<int> p9;  ///< headsQty
    std::vector<int> p10; ///< bodiesQty
    std::vector<int> p11; ///< legsQty
    std::vector<int> p12; ///< equipQty
    std::vector<int> p13; ///< packQty
    std::vector<int> p14; ///< buildingUpgraded
    std::string p15;      ///< energyLastUpdate
    std::string p16;      ///< recruitLastUpdate
    std::vector<int> p17; ///< eiQty
    std::vector<int> p18; ///< piQty
    std::vector<int> p19; ///< eiSlots
    std::vector<int> p20; ///< piSlots
    int p21 = 0;          ///< missionsCompleted
    int p22 = 0;          ///< enemyKills
    int p23 = 0;          ///< highestCombo
    int p24 = 0;          ///< highestMatch
    std::vector<int> p25; ///< specialMissions
    int p26 = 0;          ///< criticalHits
    std::string p27;      ///< dailyBonusLastUpdate
    std::vector<int> p28; ///< bonusActive
    int p29 = 0;          ///< consecutiveDays
    std::string p30;      ///< playedLastUpdate
};

} // namespace game
