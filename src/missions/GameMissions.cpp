/*
 * Builds the enemy waves of a mission from the campaign tables. MissionZombies first settles the
 * kind of location, then the stage of the province, which gives the number of enemies in each
 * wave. For each wave, one of three rules (island, laboratory, regular) names the classes slot by
 * slot, AddEnemyToMission draws a random free cell for each, and Arrange then swaps cells. The
 * rules read the location, province, past mission and wave count from the members, so these must
 * be set before the first wave is composed.
 */
#include "missions/GameMissions.h"

#include "battle/flow/Field.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/EnemyClassName.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace game {
namespace {

using enum EnemyClassName;

// Stands for the number of regular kinds, so these must come before lab in the enum; a kind placed
// after it is not searched for by mission.
constexpr int kRegularLocations = static_cast<int>(LocationTypeName::lab);

int CurrentMission()
{
    return Values().currentMission;
}

template <class Range, class T>
bool Holds(const Range& range, T value)
{
    return std::ranges::find(range, value) != std::ranges::end(range);
}

int FirstMissionOf(EnemyClassName enemy)
{
    return Constants::enemyStartLocations.at(static_cast<int>(enemy));
}

// Strict, so that on the first mission itself this is false and Debuts is true. A class that
// starts on mission 12 has started from 13 on.
bool HasStarted(EnemyClassName enemy)
{
    return FirstMissionOf(enemy) < CurrentMission();
}

bool Debuts(EnemyClassName enemy)
{
    return FirstMissionOf(enemy) == CurrentMission();
}

/// An overlord shows himself only on the final mission of a country; elsewhere a cultist stands in for him.
EnemyClassName WithOverlordRule(EnemyClassName enemy)
{
    const int finalMission = Constants::displayedMissionNum.at(Values().currentCountryNum);
    return enemy == zombieOverlord && CurrentMission() != finalMission ? zombieCult : enemy;
}

EnemyClassName WeakerClass(EnemyClassName enemy, LocationTypeName location)
{
    if (enemy == zombieSoldier && location == LocationTypeName::jungle) {
        return zombieBoar;
    }
    if (enemy == zombieSoldier && location == LocationTypeName::farm) {
        return zombieBuffalo;
    }
    // Relies on the enum's order, where the value before a class is its weaker neighbour. The
    // lowest value has none, and Downgraded returns before asking for zombie.
    return enemy == zombieOverlord ? zombieSoldier : static_cast<EnemyClassName>(static_cast<int>(enemy) - 1);
}

/// The classes that close a laboratory's waves: first the last wave's, then those of the wave before, and so on.
std::vector<std::vector<EnemyClassName>> LabEndings(int province, int enemyCount)
{
    constexpr EnemyClassName kInfected = zombieInfected;
    constexpr EnemyClassName kHulk = zombieInfectedHulk;
    constexpr EnemyClassName kTank = zombieInfectedTank;

    if (Holds(std::array{1, 7, 11, 14}, province)) {
        return {{kInfected}};
    }
    if (Holds(std::array{2, 8, 12, 15}, province)) {
        return {{kInfected, kInfected}};
    }
    if (Holds(std::array{3, 9, 16}, province)) {
        return {{kHulk}, {kInfected}};
    }
    if (Holds(std::array{4, 17}, province)) {
        return {{kTank}, {kHulk}, {kInfected}};
    }
    if (Holds(std::array{5, 18}, province)) {
        return {{kInfected, kTank}, {kInfected, kHulk}, {kInfected, kInfected}, {kInfected}};
    }
    if (Holds(std::array{6, 10, 13, 20}, province)) {
        // Two longer than the wave on purpose: LabClasses copies from the end, so a wave of 6
        // becomes four infected, a hulk and a tank.
        std::vector<EnemyClassName> wholeWave(enemyCount, kInfected);
        wholeWave.insert(wholeWave.end(), {kHulk, kTank});
        return {{kHulk, kHulk, kTank, kTank, kTank, zombieOverlord},
                wholeWave,
                {kInfected, kInfected},
                {kInfected, kInfected},
                {kInfected, kInfected, kInfected}};
    }
    // A province in none of the lists keeps the classes of the location table in all its waves.
    return {};
}

bool IsSmallAnimal(EnemyClassName enemy)
{
    return Holds(std::array{zombieBoar, zombieCrab, zombieTurtle, zombieSpider, zombieBlackScorpion, zombieComodo,
                            zombieFattailScorpion, zombieViper, zombieCrocodile},
                 enemy);
}

/// A small animal changes places with a tall enemy that would hide it.
void BringToFront(EnemyStats& animal, Wave& wave)
{
    const auto tall = std::ranges::find_if(wave, [&](const EnemyStats& other) {
        return other.xStart == animal.xStart && other.yStart == 2 && !IsSmallAnimal(other.name);
    });
    // Both stand in the same lane, so swapping the rows is enough: a boar in row 1 and a soldier
    // in row 2 trade places, and no cell is used twice.
    if (tall != wave.end()) {
        std::swap(tall->yStart, animal.yStart);
    }
}

/// An overlord takes the middle of the back row, and whoever stood there takes his cell.
void Enthrone(EnemyStats& overlord, Wave& wave)
{
    constexpr float kLane = 2;
    constexpr float kRow = 1;

    const auto displaced = std::ranges::find_if(wave, [](const EnemyStats& other) {
        return other.xStart == kLane && other.yStart == kRow && other.name != zombieOverlord;
    });
    // An overlord already on the spot has nothing to trade. If the spot is empty he simply moves,
    // and his old cell stays free.
    if (displaced != wave.end() && (overlord.xStart != kLane || overlord.yStart != kRow)) {
        displaced->xStart = overlord.xStart;
        displaced->yStart = overlord.yStart;
    }
    overlord.xStart = kLane;
    overlord.yStart = kRow;
}

// Changes cells but never the slot order, so the loop can go on while enemies trade places. A
// waiting overlord is left out, since whoever he displaced would inherit his waiting position and
// leave the field.
void Arrange(Wave& wave)
{
    for (EnemyStats& enemy : wave) {
        if (IsSmallAnimal(enemy.name) && enemy.yStart == 1) {
            BringToFront(enemy, wave);
        } else if (enemy.name == zombieOverlord && !enemy.IsWaiting()) {
            Enthrone(enemy, wave);
        }
    }
}

} // namespace

void GameMissions::MissionZombies(bool withLab)
{
    Values().missionEnemies = 0;
    // Comes before the table lookups because on an island it also replaces tempCurrentProvince.
    // Elsewhere the province must have been set beforehand, counted from 1.
    FindLocationType(withLab);
    missionWaves.clear();

    const auto& stageStarts = Constants::provinceWavesChange.at(tempCurrentProvince - 1);
    // Finds the last stage that starts at or before the mission. With starts 1, 5 and 9, mission 5
    // gives 2 - 1 = 1, the second stage. A mission before the first start gives -1 and gets no
    // waves.
    const auto stage = std::ranges::upper_bound(stageStarts, CurrentMission()) - stageStarts.begin() - 1;
    if (stage < 0) {
        return;
    }
    // Downgraded reads the result, so this must precede the waves. The same holds for
    // locationsWaves below, by which the rules recognise the last wave.
    FindLocationPast();
    const auto& enemyCounts = Constants::provinceZombieWaves.at(tempCurrentProvince - 1).at(stage);
    locationsWaves = static_cast<int>(enemyCounts.size());
    for (int wave = 0; wave < locationsWaves; ++wave) {
        FindWavesEnemies(enemyCounts.at(wave), wave);
    }
}

void GameMissions::FindLocationType(bool withLab)
{
    const int mission = CurrentMission();
    // The laboratory is tested first, so it wins even when the mission is an island.
    if (withLab) {
        locationsType = LocationTypeName::lab;
    } else if (IsIsland(mission)) {
        locationsType = LocationTypeName::island;
        tempCurrentProvince = Constants::islandRegions.at(mission - kFirstIsland) + 1;
    } else {
        // The search does not stop at a match: a mission listed under two kinds takes the later
        // one, and one listed under none keeps the kind already set.
        for (int type = 0; type < kRegularLocations; ++type) {
            if (Holds(Constants::missionLocations.at(type), mission)) {
                locationsType = static_cast<LocationTypeName>(type);
            }
        }
    }
}

int GameMissions::EnemyCount() const
{
    int count = 0;
    for (const Wave& wave : missionWaves) {
        count += static_cast<int>(wave.size());
    }
    return count;
}

void GameMissions::FindLocationPast()
{
    locationsLast = 0;
    // Needs an ascending list, because the last match stays: with 3, 8 and 14, mission 14 finds 8.
    for (const int mission : Constants::missionLocations.at(static_cast<int>(locationsType))) {
        if (mission < CurrentMission()) {
            locationsLast = mission;
        }
    }
}

void GameMissions::FindWavesEnemies(int enemyCount, int waveNum)
{
    locationsEnemyStats_.clear();
    // The previous wave has used up cells, so the full set is restored, numbered from 0.
    locationsEnemyPositions_.resize(field::kEntryCells);
    std::iota(locationsEnemyPositions_.begin(), locationsEnemyPositions_.end(), 0);

    const std::vector<EnemyClassName> classes =
        locationsType == LocationTypeName::island ? IslandClasses(enemyCount, waveNum)
        : locationsType == LocationTypeName::lab  ? LabClasses(enemyCount, waveNum)
                                                  : RegularClasses(enemyCount, waveNum);
    for (const EnemyClassName enemy : classes) {
        // Here the overlord rule also reaches the classes of islands and laboratories. Applying it
        // twice to a regular wave changes nothing.
        AddEnemyToMission(WithOverlordRule(enemy));
    }
    // Needs the whole wave in place, since it looks for enemies to trade cells with.
    Arrange(locationsEnemyStats_);
    missionWaves.push_back(locationsEnemyStats_);
}

EnemyClassName GameMissions::SlotClass(int slot) const
{
    return static_cast<EnemyClassName>(Constants::locationEnemyTypes.at(static_cast<int>(locationsType)).at(slot));
}

/// Each island starts one entry further along the row, and saves the strongest class for its last wave.
std::vector<EnemyClassName> GameMissions::IslandClasses(int enemyCount, int waveNum) const
{
    const int island = CurrentMission() - kFirstIsland;
    std::vector<EnemyClassName> classes;
    for (int slot = 0; slot < enemyCount; ++slot) {
        // In the wave before the last, the final slot repeats its neighbour. For the third island
        // and four enemies the entries are 2, 3, 4, 4, and in the last wave 2, 3, 4, 5.
        const bool heldBack = waveNum == locationsWaves - 2 && slot == enemyCount - 1;
        classes.push_back(SlotClass(island + (heldBack ? slot - 1 : slot)));
    }
    return classes;
}

std::vector<EnemyClassName> GameMissions::LabClasses(int enemyCount, int waveNum) const
{
    std::vector<EnemyClassName> classes;
    for (int slot = 0; slot < enemyCount; ++slot) {
        classes.push_back(SlotClass(slot));
    }
    const auto endings = LabEndings(tempCurrentProvince, enemyCount);
    const int wavesToCome = locationsWaves - 1 - waveNum;
    if (wavesToCome < std::ssize(endings)) {
        const auto& ending = endings.at(wavesToCome);
        // Copies backwards, so the ending lines up with the end of the wave and the earlier slots
        // keep their class. If the wave is shorter, the front of the ending is lost: of two hulks,
        // three tanks and an overlord, four slots keep the tanks and the overlord.
        std::copy_n(ending.rbegin(), std::min(ending.size(), classes.size()), classes.rbegin());
    }
    return classes;
}

/// A slot whose class is not yet in the campaign repeats the one before it. A class that makes its debut first shows
/// in the slot after its own, or in the very last slot of the mission.
std::vector<EnemyClassName> GameMissions::RegularClasses(int enemyCount, int waveNum) const
{
    std::vector<EnemyClassName> classes;
    EnemyClassName carried = zombie;
    for (int slot = 0; slot < enemyCount; ++slot) {
        const EnemyClassName due = SlotClass(slot);
        const bool isVeryLast = slot == enemyCount - 1 && waveNum == locationsWaves - 1;
        if (HasStarted(due) || (Debuts(due) && isVeryLast)) {
            carried = WithOverlordRule(due);
        }
        // The eased class is not stored in carried, so a later slot that repeats it eases from the
        // full class and not a second time.
        classes.push_back(Downgraded(carried, waveNum));
        // Set after the slot is filled, so the newcomer shows from the next slot on, and only if
        // that slot's own class has not started. At the end of a wave it is lost, because each
        // wave begins with zombie again.
        if (Debuts(due)) {
            carried = WithOverlordRule(due);
        }
    }
    return classes;
}

/// An even mission that opens a new kind of location eases off in its later waves, except for the natives.
EnemyClassName GameMissions::Downgraded(EnemyClassName due, int waveNum) const
{
    constexpr int kFirstWaveForCultists = 2;

    const int mission = CurrentMission();
    const int value = static_cast<int>(due);
    // With the last such location on mission 3, mission 8 eases, unless some class has its first
    // mission there. With the last one on mission 7 it does not, as 7 is not below 7.
    const bool eases =
        locationsLast < mission - 1 && mission % 2 == 0 && !Holds(Constants::enemyStartLocations, mission);
    // Waves count from 0, so a class of value 3 eases from the third wave on. Cultists have a
    // threshold of their own.
    const bool lateEnough = waveNum >= (due == zombieCult ? kFirstWaveForCultists : value - 1);
    const bool isNative = Constants::enemyHome.at(value) == static_cast<int>(locationsType);
    if (!eases || due == zombie || !lateEnough || isNative) {
        return due;
    }
    const EnemyClassName weaker = WeakerClass(due, locationsType);
    return HasStarted(weaker) ? weaker : due;
}

void GameMissions::AddEnemyToMission(EnemyClassName enemyType)
{
    std::vector<int>& freeCells = locationsEnemyPositions_;
    // Keeps the default position, which marks the enemy as waiting. That can happen below the
    // limit too, when lanes taken whole have used up the cells.
    if (std::ssize(locationsEnemyStats_) >= field::kMostEnemies || freeCells.empty()) {
        locationsEnemyStats_.push_back({enemyType});
        return;
    }
    const int cell = engine::RandomItem(freeCells);
    const int lane = field::LaneOfCell(cell);
    locationsEnemyStats_.push_back({enemyType, static_cast<float>(lane), static_cast<float>(field::RowOfCell(cell))});

    // These two close their whole lane to the enemies drawn after them; those already standing in
    // it stay.
    const bool fillsLane = enemyType == zombieViper || enemyType == zombieCrocodile;
    std::erase_if(freeCells, [&](int free) { return free == cell || (fillsLane && field::LaneOfCell(free) == lane); });
}

} // namespace game
