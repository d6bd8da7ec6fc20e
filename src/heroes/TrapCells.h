#pragma once

#include "battle/units/TrapLocation.h"
#include "engine/scene/Math.h"

#include <vector>

namespace game {

/// The cells on which a trap may be set: those that are free and that a living soldier can walk to in a straight line.
std::vector<TrapLocation> FindTrapCells();
/// Puts a pooled target button over each of them.
void CreateTrapButtons(const std::vector<TrapLocation>& cells);
/// Moves the battlefield's marker onto a cell, and returns its place in the world.
engine::Vec3 MarkCell(int lane, float row);

} // namespace game
