#pragma once

#include "playtest/Report.h"
#include "playtest/RunOptions.h"

#include <iosfwd>

namespace playtest {

/// Generates every mission, island and laboratory, and prints each as a line of JSON.
void PrintLayouts(const RunOptions& options, std::ostream& out, Report& report);

/// Generates one as the screens before its battle would. A laboratory's current mission is its bunker's.
void GenerateLayout(int number);
bool IsLab(int number);

} // namespace playtest
