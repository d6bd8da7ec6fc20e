#pragma once

#include <array>
#include <vector>

namespace game {

inline constexpr int kGoalListCount = 12;

/// The progress of every goal as the Goals row stores it: list k is the member "p<k + 1>".
struct GGroup {
    std::array<std::vector<int>, kGoalListCount> p;
};

} // namespace game
