#pragma once

#include "playtest/Report.h"
#include "playtest/RunOptions.h"

namespace playtest {

/// Plays at random for that many game minutes: taps, double taps, drags, typing, slow frames, clock jumps and restarts.
/// It starts from the options' data folder, or from a prepared save that has come as far as `mission` if that is not 0.
void RunMonkey(const RunOptions& options, int minutes, int mission, Report& report);

} // namespace playtest
