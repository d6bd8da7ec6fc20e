#pragma once

#include <string_view>

namespace game {

/// Ten zombies, twelve animals and three bosses. The value indexes the enemy tables.
enum class EnemyClassName {
    zombie,
    zombiePolice,
    zombieSoldier,
    zombieHulk,
    zombieTank,
    zombieInfected,
    zombieInfectedHulk,
    zombieInfectedTank,
    zombieCult,
    zombieOverlord,
    zombieBoar,
    zombieBuffalo,
    zombieCrab,
    zombieTurtle,
    zombieSpider,
    zombieBlackScorpion,
    zombieComodo,
    zombieFattailScorpion,
    zombieViper,
    zombieJackal,
    zombieCrocodile,
    zombieBlackBear,
    zombieCrocodileBoss,
    zombieBlackBearBoss,
    zombieViperBoss
};

inline constexpr int kEnemyClassCount = 25;

/// The enumerator as it is spelt above.
std::string_view NameOf(EnemyClassName enemy);

} // namespace game
