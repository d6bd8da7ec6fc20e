#pragma once

#include "playtest/Report.h"
#include "playtest/RunOptions.h"

namespace playtest {

struct BenchOptions {
    /// The battle that draws the most.
    int mission = 231;
    /// How many more are fought to see whether memory grows.
    int missionsForMemory = 50;
};

/// Times the start, the scene changes and one battle, drawing every frame as the real program does.
void Bench(const RunOptions& options, const BenchOptions& bench, Report& report);

} // namespace playtest
