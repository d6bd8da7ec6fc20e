#pragma once

#include "engine/scene/Behaviour.h"
#include "missions/EnemyStats.h"
#include "missions/layouts/LocationStats.h"

#include <memory>
#include <vector>

namespace game {

/// Holds the mission about to be played, and turns the campaign tables into its waves: how many there are, the class
/// of each enemy and the cell where it starts.
class GameMissions : public engine::Behaviour {
public:
    /// Shared, because a running battle keeps its layout when the laboratory's takes its place here.
    std::shared_ptr<const LocationStats> missionDetails;
    std::vector<Wave> missionWaves;
    bool isLab = false;
    /// The latest earlier mission in the same kind of location, or 0.
    int locationsLast = 0;
    LocationTypeName locationsType = LocationTypeName::beach;
    int locationsWaves = 0;
    /// The province, counted from 1, whose tables are used.
    int tempCurrentProvince = 0;

    /// Composes all waves of the current mission, or of the laboratory behind it.
    void MissionZombies(bool withLab);
    /// In all waves, those that wait included.
    int EnemyCount() const;

private:
    void FindLocationType(bool withLab);
    void FindLocationPast();
    void FindWavesEnemies(int enemyCount, int waveNum);
    std::vector<EnemyClassName> IslandClasses(int enemyCount, int waveNum) const;
    std::vector<EnemyClassName> LabClasses(int enemyCount, int waveNum) const;
    std::vector<EnemyClassName> RegularClasses(int enemyCount, int waveNum) const;
    EnemyClassName Downgraded(EnemyClassName due, int waveNum) const;
    EnemyClassName SlotClass(int slot) const;
    void AddEnemyToMission(EnemyClassName enemyType);

    Wave locationsEnemyStats_;
    /// The free start cells of the wave under construction.
    std::vector<int> locationsEnemyPositions_;
};

} // namespace game
