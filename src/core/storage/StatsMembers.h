#pragma once

#include "core/DefaultGameValues.h"
#include "core/storage/SGroup.h"

#include <limits>
#include <tuple>

namespace game {

/// What a stored number may be: the rest is damage, or a rule that overflowed, and is brought within these on loading.
struct Bounds {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

/// Counts and amounts never fall below 0; the top is where counting on from them cannot overflow.
inline constexpr Bounds kCount{.lowest = 0, .highest = 1'000'000'000};
/// Levels, provinces and missions start at 1; the rules add them up and multiply them.
inline constexpr Bounds kLevel{.lowest = 1, .highest = 10'000};
inline constexpr Bounds kDays{.lowest = 0, .highest = 10'000};
inline constexpr Bounds kAnyNumber{};

/// Whether a row must hold the member: every saved version carried those up to p24, and the later ones came one by
/// one, so a row without one of those keeps the start value.
enum class Since { first, later };

/// How a stored list takes the place of the field: merged over the start values, so that entries the catalogues have
/// gained since keep theirs, or as it stands unless it is empty.
enum class Listing { merged, whole };

/// One member of the Stats row: its name in the stored JSON, its place in the record and in the game's state.
template <class T>
struct StatsMember {
    const char* name;
    T SGroup::* stored;
    T DefaultGameValues::* field;
    Since since = Since::first;
    Bounds bounds = kAnyNumber;
    Listing listing = Listing::merged;
};

/// Reading, writing, the start values and the members a row must have all follow this one table.
inline constexpr std::tuple kStatsMembers{
    StatsMember<int>{"p1", &SGroup::p1, &DefaultGameValues::playerLevel, Since::first, kLevel},
    StatsMember<int>{"p2", &SGroup::p2, &DefaultGameValues::playerXP, Since::first, kCount},
    StatsMember<int>{"p3", &SGroup::p3, &DefaultGameValues::gold, Since::first, kCount},
    StatsMember<int>{"p4", &SGroup::p4, &DefaultGameValues::resources, Since::first, kCount},
    StatsMember<float>{"p5", &SGroup::p5, &DefaultGameValues::energy, Since::first, kCount},
    StatsMember<int>{"p6", &SGroup::p6, &DefaultGameValues::provinceReached, Since::first, kLevel},
    StatsMember<int>{"p7", &SGroup::p7, &DefaultGameValues::missionReached, Since::first, kLevel},
    StatsMember<std::vector<int>>{"p8", &SGroup::p8, &DefaultGameValues::weaponsQty},
    StatsMember<std::vector<int>>{"p9", &SGroup::p9, &DefaultGameValues::headsQty},
    StatsMember<std::vector<int>>{"p10", &SGroup::p10, &DefaultGameValues::bodiesQty},
    StatsMember<std::vector<int>>{"p11", &SGroup::p11, &DefaultGameValues::legsQty},
    StatsMember<std::vector<int>>{"p12", &SGroup::p12, &DefaultGameValues::equipQty},
    StatsMember<std::vector<int>>{"p13", &SGroup::p13, &DefaultGameValues::packQty},
    StatsMember<std::vector<int>>{"p14", &SGroup::p14, &DefaultGameValues::buildingUpgraded, Since::first, kLevel},
    StatsMember<std::string>{"p15", &SGroup::p15, &DefaultGameValues::energyLastUpdate},
    StatsMember<std::string>{"p16", &SGroup::p16, &DefaultGameValues::recruitLastUpdate},
    StatsMember<std::vector<int>>{"p17", &SGroup::p17, &DefaultGameValues::eiQty},
    StatsMember<std::vector<int>>{"p18", &SGroup::p18, &DefaultGameValues::piQty},
    StatsMember<std::vector<int>>{"p19", &SGroup::p19, &DefaultGameValues::eiSlots, Since::first, kAnyNumber,
                                  Listing::whole},
    StatsMember<std::vector<int>>{"p20", &SGroup::p20, &DefaultGameValues::piSlots, Since::first, kAnyNumber,
                                  Listing::whole},
    StatsMember<int>{"p21", &SGroup::p21, &DefaultGameValues::missionsCompleted, Since::first, kCount},
    StatsMember<int>{"p22", &SGroup::p22, &DefaultGameValues::enemyKills, Since::first, kCount},
    StatsMember<int>{"p23", &SGroup::p23, &DefaultGameValues::highestCombo, Since::first, kCount},
    StatsMember<int>{"p24", &SGroup::p24, &DefaultGameValues::highestMatch, Since::first, kCount},
    StatsMember<std::vector<int>>{"p25", &SGroup::p25, &DefaultGameValues::specialMissions, Since::later},
    StatsMember<int>{"p26", &SGroup::p26, &DefaultGameValues::criticalHits, Since::later, kCount},
    StatsMember<std::string>{"p27", &SGroup::p27, &DefaultGameValues::dailyBonusLastUpdate, Since::later},
    StatsMember<std::vector<int>>{"p28", &SGroup::p28, &DefaultGameValues::bonusActive, Since::later},
    StatsMember<int>{"p29", &SGroup::p29, &DefaultGameValues::consecutiveDays, Since::later, kDays},
    StatsMember<std::string>{"p30", &SGroup::p30, &DefaultGameValues::playedLastUpdate, Since::later},
};

template <class Visit>
void ForEachStatsMember(const Visit& visit)
{
    std::apply([&visit](const auto&... member) { (visit(member), ...); }, kStatsMembers);
}

} // namespace game
