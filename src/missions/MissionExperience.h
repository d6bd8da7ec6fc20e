#pragma once

namespace game {

/// What each survivor earns for a won mission, on top of his battle experience.
struct MissionAward {
    int experience;
    /// For a hero in a helmet of his own class.
    int helmetBonus;

    bool operator==(const MissionAward&) const = default;
};

MissionAward AwardForMission(int mission);

/// Books a battle for the squad: experience unless it was given up, and the med bay for the fallen.
void BookSquadResults(bool gaveUp);

} // namespace game
