/*
 * Copies the type, class and bonus of the board's tiles into a grid of rows, so that swaps can be
 * tried and their runs found without touching the running game.
 */
#include "playtest/BoardView.h"

#include "board/PuzzleManager.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/Constants.h"

#include <array>

namespace playtest {

std::optional<BoardView> BoardView::Look()
{
    const auto& board = game::PuzzleManager::Instance;
    if (!board || !board->shapes) {
        return std::nullopt;
    }
    BoardView view;
    view.rows_.assign(board->puzzleRows, std::vector<Face>(board->puzzleColumns));
    for (const game::Tile& tile : board->shapes->Tiles()) {
        // Cells without a tile keep the default Face, whose type is empty.
        view.rows_.at(tile->Row).at(tile->Column) = {tile->Type, tile->Class(), tile->Bonus};
    }
    return view;
}

bool BoardView::Has(Cell cell) const
{
    // The row is tested first, so front() is reached only when there is a row; an empty view has
    // no cells.
    return cell.row >= 0 && cell.row < std::ssize(rows_) && cell.column >= 0 && cell.column < std::ssize(rows_.front());
}

std::vector<Cell> BoardView::Cells() const
{
    std::vector<Cell> cells;
    for (Cell cell; Has(cell); cell = {cell.row + 1, 0}) {
        for (; Has(cell); ++cell.column) {
            cells.push_back(cell);
        }
    }
    return cells;
}

void BoardView::Swap(Cell a, Cell b)
{
    std::swap(rows_.at(a.row).at(a.column), rows_.at(b.row).at(b.column));
}

std::vector<Cell> BoardView::MatchAt(Cell cell) const
{
    if (At(cell).bonus == game::BonusType::specialInfect) {
        return {};
    }
    std::vector<Cell> match;
    for (const Cell axis : {Cell{0, 1}, Cell{1, 0}}) {
        std::vector<Cell> others;
        for (const int sign : {-1, 1}) {
            const auto step = [&](Cell from) {
                return Cell{from.row + sign * axis.row, from.column + sign * axis.column};
            };
            for (Cell next = step(cell); Has(next) && At(next).type == At(cell).type; next = step(next)) {
                others.push_back(next);
            }
        }
        // The run leaves out the cell itself, hence the + 1: one equal tile on each side makes a
        // run of 3. The cell is added once at the end, even if it lies in both a row run and a
        // column run.
        if (std::ssize(others) + 1 >= game::Constants::MinimumMatches) {
            match.insert(match.end(), others.begin(), others.end());
        }
    }
    if (!match.empty()) {
        match.push_back(cell);
    }
    return match;
}

} // namespace playtest
