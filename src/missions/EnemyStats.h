#pragma once

#include <vector>

namespace game {

enum class EnemyClassName;

/// One enemy of a wave and the cell where it starts.
struct EnemyStats {
    /// The lane and the row of an enemy that waits to enter the field.
    static constexpr float kWaiting = -1;

    EnemyClassName name{};
    float xStart = kWaiting;
    float yStart = kWaiting;

    bool IsWaiting() const { return xStart == kWaiting || yStart == kWaiting; }
};

/// In slot order.
using Wave = std::vector<EnemyStats>;

} // namespace game
