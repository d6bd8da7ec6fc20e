#pragma once

#include "engine/scene/Behaviour.h"

#include <string_view>

namespace game {

class GameMissions;

/// The laboratory behind bunker mission N is mission kLabOffset + N.
inline constexpr int kLabOffset = 1000;

/// Generates the missions of one country from its file in "assets/layouts".
class MissionWaves : public engine::Behaviour {
public:
    engine::Ref<GameMissions> gameMissions;

    /// Draws the layout anew, makes it the current one and has its waves composed. A number that the country does not
    /// have is logged and changes nothing.
    void GenerateMissionWaves(int currentMission);

protected:
    explicit MissionWaves(std::string_view country) : country_(country) {}

private:
    std::string_view country_;
};

class MissionWavesThailand : public MissionWaves {
public:
    MissionWavesThailand() : MissionWaves("thailand") {}
};

class MissionWavesCambodia : public MissionWaves {
public:
    MissionWavesCambodia() : MissionWaves("cambodia") {}
};

class MissionWavesLaos : public MissionWaves {
public:
    MissionWavesLaos() : MissionWaves("laos") {}
};

class MissionWavesVietnam : public MissionWaves {
public:
    MissionWavesVietnam() : MissionWaves("vietnam") {}
};

/// Hands a mission, island or laboratory to the generator of its country. A number of no country does nothing.
void GenerateMission(int number);

} // namespace game
