#pragma once

#include <array>
#include <vector>

namespace game {

/// The progress of every goal as the Goals row stores it: list k is the member "p<k + 1>".
struct GGroup {
    std::array<std::vector<int>, 12> p;
};

} // namespace game
