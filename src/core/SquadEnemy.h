#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Template.h"

#include <string>

namespace game {

/// One enemy of a wave, with its stats grown to suit the mission. It is never stored.
struct SquadEnemy {
    /// An EnemyClassName.
    int classType = 0;
    std::string enemyName;
    std::string className;
    int ID = 0;
    engine::Template enemyTemplate;
    engine::Template weapon;
    int xp = 0;
    int rank = 0;
    float health = 0;
    float stamina = 0;
    int accuracy = 0;
    int dexterity = 0;
    int strength = 0;
    int willpower = 0;
    int skill = 0;
    engine::Material uniform;
};

} // namespace game
