/*
 * Decides how an enemy may enter: its class is reduced to a build, and the build and the place
 * together give the possible styles.
 */
#include "battle/flow/EntryStyles.h"

#include "battle/flow/Field.h"
#include "core/EnemyClassName.h"

namespace game {

EntryBuild EntryBuildOf(EnemyClassName enemy)
{
    using enum EnemyClassName;
    switch (enemy) {
    case zombie:
    case zombiePolice:
    case zombieSoldier:
    case zombieInfected:
        return EntryBuild::PlainZombie;
    case zombieSpider:
    case zombieBlackScorpion:
    case zombieFattailScorpion:
    case zombieViper:
        return EntryBuild::LowAnimal;
    default:
        // Relies on the enum's order: of the classes not named above, those before zombieBoar
        // count as human and the rest as animals.
        return enemy < zombieBoar ? EntryBuild::OtherHuman : EntryBuild::OtherAnimal;
    }
}

std::vector<EnteringType> EntryStyles(EntryBuild build, const EntryPlace& place)
{
    const bool human = build == EntryBuild::PlainZombie || build == EntryBuild::OtherHuman;
    const bool atEdge = place.lane == 0 || place.lane == field::kLastLane;

    const bool runs = place.row == 1 && !place.lastWave;
    const bool crawls = !place.inLab && atEdge && build != EntryBuild::OtherHuman;
    const bool emerges = !place.inLab && human;
    // A big animal jumps only where it has no other way in.
    const bool jumps =
        build == EntryBuild::OtherAnimal ? !runs && !crawls : place.inLab || place.urban || (!human && !atEdge);

    std::vector<EnteringType> styles;
    for (const auto& [possible, style] : {std::pair{crawls, EnteringType::crawl},
                                          {jumps, EnteringType::jump},
                                          {emerges, EnteringType::emerge},
                                          {runs, EnteringType::run}}) {
        if (possible) {
            styles.push_back(style);
        }
    }
    // Something always fits. In the lab humans and low animals can jump; outside it humans emerge,
    // and a low animal crawls at an edge and jumps elsewhere. Another animal jumps if it can
    // neither run nor crawl.
    return styles;
}

} // namespace game
