#pragma once

#include "playtest/Report.h"
#include "playtest/RunOptions.h"

#include <string_view>
#include <vector>

namespace playtest {

/// The missions and islands of a list such as "1-15,1000"; all of them for an empty one.
std::vector<int> ParseMissions(std::string_view list);

/// Fights each mission from a prepared save until its result shows, and the laboratory behind each bunker.
/// Each mission runs in a process of its own, `jobs` at a time.
void Sweep(const RunOptions& options, const std::vector<int>& missions, int jobs, Report& report);

} // namespace playtest
