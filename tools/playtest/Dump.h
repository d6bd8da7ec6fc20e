#pragma once

#include "playtest/Report.h"

namespace playtest {

/// The state of the running game, and the buttons and labels on the screen.
Report Dump();

} // namespace playtest
