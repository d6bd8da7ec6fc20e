#pragma once

#include "playtest/Report.h"
#include "playtest/campaign/Battle.h"

#include <map>
#include <optional>

namespace playtest {

/// The figures of a campaign so far.
class Score {
public:
    void Add(int mission, const BattleResult& result);
    /// The battles and paid revives that have gone into a mission that is still to be won; 0 for any other.
    int Tries(int mission) const;
    /// The same for a mission that has been fought, won or not.
    int TriesTaken(int mission) const { return missions_.at(mission).tries; }
    int Battles() const { return battles_; }
    void WriteTo(Report& report) const;
    /// For a finished campaign: throws a Failure if it was too easy, too hard or too long, or a victory went unmarked.
    void CheckPace() const;

    /// As the game has them after the last battle.
    int missionReached = 1;
    int islands = 0;

    int days = 1;
    int stalls = 0;
    std::map<int, int> videosByDay;
    /// The mission at which the player gave up.
    std::optional<int> stuckAt;

private:
    /// Up to the first win; replays are only battles.
    struct Record {
        int tries = 0;
        bool won = false;

        bool IsFirstTryWin() const { return won && tries == 1; }
    };

    std::map<int, Record> missions_;
    int battles_ = 0;
    int revives_ = 0;
    int victoryScenes_ = 0;
};

} // namespace playtest
