#pragma once

#include <iosfwd>

namespace playtest {

class Player;

/// Plays a script: one command a line, as docs/playtest.md lists them. A failure names its line.
void RunScript(Player& player, std::istream& script);

} // namespace playtest
