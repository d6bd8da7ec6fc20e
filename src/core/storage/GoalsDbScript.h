#pragma once

#include "core/storage/GGroup.h"
#include "engine/scene/Behaviour.h"

namespace game {

/// Reads and writes the one row of the Goals table.
class GoalsDbScript : public engine::Behaviour {
public:
    /// The rows as last read.
    std::vector<GGroup> goalsDatabaseList;

    /// Throws a FatalError if the save is damaged.
    void FetchGoalsData();
    /// Clears `goalsDataSaving`. A failure sets `goalsChanges`.
    static void AddGoalsData(const GGroup& goals);
};

} // namespace game
