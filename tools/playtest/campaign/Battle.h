#pragma once

namespace playtest {

class Hands;

struct BattleResult {
    bool won = false;
    int revives = 0;
    int items = 0;
    int moves = 0;
    /// Whether a country's victory scene followed.
    bool celebrated = false;
};

/// Plays the battle that is loading, its laboratory, the result and the victory scene. It ends on the map or in the
/// base.
BattleResult FightBattle(Hands& hands, int mostRevives);

} // namespace playtest
