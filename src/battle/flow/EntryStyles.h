#pragma once

#include "battle/flow/EnteringType.h"

#include <vector>

namespace game {

enum class EnemyClassName;

/// What an enemy's build lets it do when it enters the field.
enum class EntryBuild { PlainZombie, OtherHuman, LowAnimal, OtherAnimal };

EntryBuild EntryBuildOf(EnemyClassName enemy);

/// Where an enemy is about to enter.
struct EntryPlace {
    int lane = 0;
    int row = 1;
    bool inLab = false;
    /// There are roofs to jump from.
    bool urban = false;
    /// The boss prop blocks the way from behind.
    bool lastWave = false;
};

/// The ways in which it may enter there, all equally likely. Never empty.
std::vector<EnteringType> EntryStyles(EntryBuild build, const EntryPlace& place);

} // namespace game
