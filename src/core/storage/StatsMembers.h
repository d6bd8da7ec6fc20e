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

using Self = DefaultGameValues;
using Numbers = std::vector<int>;

/// Reading, writing, the start values and the members a row must have all follow this one table.
inline constexpr std::tuple kStatsMembers{
    StatsMember<int>{"p1", &SGroup::p1, &Self::playerLevel, Since::first, kLevel},
    StatsMember<int>{"p2", &SGroup::p2, &Self::playerXP, Since::first, kCount},
    StatsMember<int>{"p3", &SGroup::p3, &Self::gold, Since::first, kCount},
    StatsMember<int>{"p4", &SGroup::p4, &Self::resources, Since::first, kCount},
    StatsMember<float>{"p5", &SGroup::p5, &Self::energy, Since::first, kCount},
    StatsMember<int>{"p6", &SGroup::p6, &Self::provinceReached, Since::first, kLevel},
    StatsMember<int>{"p7", &SGroup::p7, &Self::missionReached, Since::first, kLevel},
    StatsMember<Numbers>{"p8", &SGroup::p8, &Self::weaponsQty},
    StatsMember<Numbers>{"p9", &SGroup::p9, &Self::headsQty},
    StatsMember<Numbers>{"p10", &SGroup::p10, &Self::bodiesQty},
    StatsMember<Numbers>{"p11", &SGroup::p11, &Self::legsQty},
    StatsMember<Numbers>{"p12", &SGroup::p12, &Self::equipQty},
    StatsMember<Numbers>{"p13", &SGroup::p13, &Self::packQty},
    StatsMember<Numbers>{"p14", &SGroup::p14, &Self::buildingUpgraded, Since::first, kLevel},
    StatsMember<std::string>{"p15", &SGroup::p15, &Self::energyLastUpdate},
    StatsMember<std::string>{"p16", &SGroup::p16, &Self::recruitLastUpdate},
    StatsMember<Numbers>{"p17", &SGroup::p17, &Self::eiQty},
    StatsMember<Numbers>{"p18", &SGroup::p18, &Self::piQty},
    StatsMember<Numbers>{"p19", &SGroup::p19, &Self::eiSlots, Since::first, kAnyNumber, Listing::whole},
    StatsMember<Numbers>{"p20", &SGroup::p20, &Self::piSlots, Since::first, kAnyNumber, Listing::whole},
    StatsMember<int>{"p21", &SGroup::p21, &Self::missionsCompleted, Since::first, kCount},
    StatsMember<int>{"p22", &SGroup::p22, &Self::enemyKills, Since::first, kCount},
    StatsMember<int>{"p23", &SGroup::p23, &Self::highestCombo, Since::first, kCount},
    StatsMember<int>{"p24", &SGroup::p24, &Self::highestMatch, Since::first, kCount},
    StatsMember<Numbers>{"p25", &SGroup::p25, &Self::specialMissions, Since::later},
    StatsMember<int>{"p26", &SGroup::p26, &Self::criticalHits, Since::later, kCount},
    StatsMember<std::string>{"p27", &SGroup::p27, &Self::dailyBonusLastUpdate, Since::later},
    StatsMember<Numbers>{"p28", &SGroup::p28, &Self::bonusActive, Since::later},
    StatsMember<int>{"p29", &SGroup::p29, &Self::consecutiveDays, Since::later, kDays},
    StatsMember<std::string>{"p30", &SGroup::p30, &Self::playedLastUpdate, Since::later},
};

template <class Visit>
void ForEachStatsMember(const Visit& visit)
{
    std::apply([&visit](const auto&... member) { (visit(member), ...); }, kStatsMembers);
}

} // namespace game
