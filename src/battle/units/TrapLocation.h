#pragma once

#include <vector>

namespace game {

/// A cell on which a trap may be set.
struct TrapLocation {
    /// The squad slots whose members can reach it.
    std::vector<int> squadMembers;
    /// The lane and the row.
    int x = 0;
    int y = 0;
};

} // namespace game
