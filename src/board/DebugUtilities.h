#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ShapesArray;

/// Boards as text. A premade board has one line for each row, the top row first, with "|" between the cells.
namespace DebugUtilities {

/// As [row][column].
using TokenGrid = std::vector<std::vector<std::string>>;

/// Both throw when the text is missing, or has too few lines or cells.
TokenGrid ParseBoard(std::string_view text);
TokenGrid FillShapesArrayFromResourcesData(int testPuzzle);

/// Every tile's cell, type and kind, for the debug label.
std::string GetArrayContents(const ShapesArray& shapes);

} // namespace DebugUtilities

} // namespace game
