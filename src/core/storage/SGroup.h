#pragma once

#include <string>
#include <vector>

namespace game {

/// The player's progress as the Stats row stores it. Which field of the game each member keeps, and what a row must
/// hold, is the table of StatsMembers.h.
struct SGroup {
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int p4 = 0;
    float p5 = 0;
    int p6 = 0;
    int p7 = 0;
    std::vector<int> p8;
    std::vector<int> p9;
    std::vector<int> p10;
    std::vector<int> p11;
    std::vector<int> p12;
    std::vector<int> p13;
    std::vector<int> p14;
    std::string p15;
    std::string p16;
    std::vector<int> p17;
    std::vector<int> p18;
    std::vector<int> p19;
    std::vector<int> p20;
    int p21 = 0;
    int p22 = 0;
    int p23 = 0;
    int p24 = 0;
    std::vector<int> p25;
    int p26 = 0;
    std::string p27;
    std::vector<int> p28;
    int p29 = 0;
    std::string p30;
};

} // namespace game
