#pragma once

#include "board/BonusType.h"

#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// Row 0 is the bottom row.
struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

/// A copy of what the board shows, to try moves on.
class BoardView {
public:
    struct Face {
        /// Empty for an empty cell.
        std::string type;
        /// Its ClassType value.
        int kind = 0;
        game::BonusType bonus = game::BonusType::tile;
    };

    /// Nothing while there is no board.
    static std::optional<BoardView> Look();

    bool Has(Cell cell) const;
    const Face& At(Cell cell) const { return rows_.at(cell.row).at(cell.column); }
    std::vector<Cell> Cells() const;
    void Swap(Cell a, Cell b);
    /// The tiles of the runs through the cell.
    std::vector<Cell> MatchAt(Cell cell) const;

private:
    std::vector<std::vector<Face>> rows_;
};

} // namespace playtest
