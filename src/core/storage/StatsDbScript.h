#pragma once

#include "core/storage/SGroup.h"
#include "engine/scene/Behaviour.h"

namespace game {

/// Reads and writes the one row of the Stats table.
class StatsDbScript : public engine::Behaviour {
public:
    /// The rows as last read.
    std::vector<SGroup> statsDatabaseList;

    /// A member that the row lacks keeps its value in `start`. Throws a FatalError if the save is damaged.
    void FetchStatsData(const SGroup& start = {});
    /// Clears `statsDataSaving`. A failure sets `statsChanges`.
    static void AddStatsData(const SGroup& stats);
};

} // namespace game
