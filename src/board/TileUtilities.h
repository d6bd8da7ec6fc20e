#pragma once

#include "board/TileGroup.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace game {

class ShapesArray;

/// The search for a possible move. A hint is three tiles of one type, which one swap would bring into a run.
namespace TileUtilities {

/// Empty when the board has no move. In the tutorial it answers with the first hint as soon as it meets an upright pair
/// that is completed from below, and shows the tutorial's hand when the board has one.
TileGroup GetPotentialMatches(const ShapesArray& shapes, bool tutorial = false,
                              const engine::Ref<engine::SceneObject>& tutorialHand = {});

/// A pair that starts at the cell, completed at its near end (1), at its far end or in its gap (2), or by a tile that
/// slides along its own line (3).
TileGroup CheckHorizontal1(int row, int column, const ShapesArray& shapes);
TileGroup CheckHorizontal2(int row, int column, const ShapesArray& shapes);
TileGroup CheckHorizontal3(int row, int column, const ShapesArray& shapes);
TileGroup CheckVertical1(int row, int column, const ShapesArray& shapes);
TileGroup CheckVertical2(int row, int column, const ShapesArray& shapes);
TileGroup CheckVertical3(int row, int column, const ShapesArray& shapes);

bool AreVerticalOrHorizontalNeighbors(const Shape& s1, const Shape& s2);

/// One pulse of the hint's tiles.
engine::Routine AnimatePotentialMatches(TileGroup tiles);

} // namespace TileUtilities

} // namespace game
