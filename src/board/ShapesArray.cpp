/*
 * Keeps the board as one row-by-row list of cells, where an empty cell is null and each stored
 * tile carries its own Row and Column. Put() keeps the cell and the tile's coordinates in step,
 * and Swap() and Collapse() move tiles through it. GetMatches() joins the horizontal and vertical
 * runs from GetRun() and records the result in the shared list of groups once CheckExisting()
 * admits it. The bonus queries store the tile they find in BonusLocation, so each successful one
 * overwrites the last.
 */
#include "board/ShapesArray.h"

#include "board/Shape.h"
#include "core/Constants.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

constexpr ShapeInfo kLeft{0, -1};
constexpr ShapeInfo kRight{0, 1};
constexpr ShapeInfo kBelow{-1, 0};
constexpr ShapeInfo kAbove{1, 0};

bool IsMatch(const TileGroup& tiles)
{
    return std::ssize(tiles) >= Constants::MinimumMatches;
}

TileGroup OnlyLike(const Shape& tile, TileGroup tiles)
{
    // The tiles must not include a null, on which IsSameType() throws. Tiles() and TilesAround()
    // both leave empty cells out.
    std::erase_if(tiles, [&tile](const Tile& other) { return !tile.IsSameType(other); });
    return tiles;
}

} // namespace

void AlteredCandyInfo::AddCandy(const Tile& tile)
{
    AddDistinct(AlteredCandy, {tile});
    // Dist must be set before the tile is added, because a later change would not reach
    // MaxDistance.
    MaxDistance = std::max(MaxDistance, tile->Dist);
}

ShapesArray::ShapesArray(int rows, int columns, std::vector<TileGroup>& matchGroups)
    : rows_(rows), columns_(columns), shapes_(static_cast<std::size_t>(rows * columns)), matchGroups_(matchGroups)
{
}

bool ShapesArray::IsInside(int row, int column) const
{
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

std::size_t ShapesArray::IndexOf(int row, int column) const
{
    // Without this check a bad column would land in another row: with 7 columns, row 0, column 7
    // gives index 7, which is row 1, column 0.
    if (!IsInside(row, column)) {
        throw std::out_of_range("a cell outside the board");
    }
    return row * columns_ + column;
}

Tile ShapesArray::Find(int row, int column) const
{
    return IsInside(row, column) ? At(row, column) : nullptr;
}

TileGroup ShapesArray::Tiles() const
{
    TileGroup tiles = shapes_;
    std::erase_if(tiles, [](const Tile& tile) { return !tile; });
    return tiles;
}

// The tile's former cell is left as it was, so a caller that moves a tile must empty or refill
// that cell itself.
void ShapesArray::Put(const Tile& tile, int row, int column)
{
    shapes_[IndexOf(row, column)] = tile;
    tile->Row = row;
    tile->Column = column;
}

void ShapesArray::Remove(const Shape& tile)
{
    // Relies on the tile's own coordinates, which must still name the cell it lies in.
    shapes_[IndexOf(tile.Row, tile.Column)] = nullptr;
}

void ShapesArray::Swap(Tile g1, Tile g2)
{
    // Saved first, because the next line overwrites the coordinates of g1.
    const ShapeInfo first{g1->Row, g1->Column};
    Put(g1, g2->Row, g2->Column);
    Put(g2, first.Row, first.Column);
    backupG1_ = std::move(g1);
    backupG2_ = std::move(g2);
}

void ShapesArray::UndoSwap()
{
    if (!backupG1_ || !backupG2_) {
        throw std::logic_error("Backup is null");
    }
    // Swap() takes its tiles by value, so it can refill the backups while it works. They stay set,
    // and a second undo would therefore repeat the swap.
    Swap(backupG1_, backupG2_);
}

AlteredCandyInfo ShapesArray::Collapse(const std::vector<int>& columns)
{
    AlteredCandyInfo moved;
    for (const int column : columns) {
        int freeRow = rows_ - 1;
        // Going from the top row down, freeRow is the highest cell not yet filled. With 5 rows and
        // a gap at row 2, the tiles in rows 4 and 3 stay, row 1 moves to 2 and row 0 to 1, each
        // with a Dist of 1, which leaves row 0 empty.
        for (int row = rows_ - 1; row >= 0; --row) {
            const Tile tile = At(row, column);
            if (!tile) {
                continue;
            }
            if (row != freeRow) {
                // Must come before Put(), which changes the coordinates that Remove() goes by.
                Remove(*tile);
                Put(tile, freeRow, column);
                tile->Dist = freeRow - row;
                moved.AddCandy(tile);
            }
            --freeRow;
        }
    }
    return moved;
}

std::vector<ShapeInfo> ShapesArray::GetEmptyItemsOnColumn(int column) const
{
    std::vector<ShapeInfo> cells;
    for (int row = 0; row < rows_; ++row) {
        if (!At(row, column)) {
            cells.push_back({row, column});
        }
    }
    return cells;
}

TileGroup ShapesArray::GetRun(const Tile& tile, DirectionType direction) const
{
    const auto mark = [direction](Shape& member) {
        member.Direction = direction;
        member.GroupID = 1;
    };
    const bool isHorizontal = direction == DirectionType::Horizontal;

    TileGroup run{tile};
    // Walks outward from the tile in both directions until a cell is empty, off the board or of
    // another type, so the tile may stand anywhere in its run.
    for (const ShapeInfo step : {isHorizontal ? kLeft : kBelow, isHorizontal ? kRight : kAbove}) {
        Tile next = Find(tile->Row + step.Row, tile->Column + step.Column);
        while (next && next->IsSameType(tile)) {
            // Neighbours are marked even if the run proves too short; the starting tile is marked
            // only once the run counts.
            mark(*next);
            run.push_back(next);
            next = Find(next->Row + step.Row, next->Column + step.Column);
        }
    }
    if (!IsMatch(run)) {
        return {};
    }
    mark(*tile);
    return run;
}

MatchesInfo ShapesArray::GetMatches(const Tile& tile)
{
    MatchesInfo matches;
    matches.AddObjectRange(GetMatchesHorizontally(tile));
    matches.AddObjectRange(GetMatchesVertically(tile));
    // The crossing tile is in both runs but is kept once, so a row of 3 and a column of 3 make a
    // group of 5. CheckExisting() comes second because it may erase a recorded group.
    if (IsMatch(matches.MatchedCandy) && CheckExisting(matches.MatchedCandy)) {
        matchGroups_.push_back(matches.MatchedCandy);
    }
    return matches;
}

TileGroup ShapesArray::GetMatches(const TileGroup& tiles)
{
    TileGroup matched;
    for (const Tile& tile : tiles) {
        // Each query also records its group, so one call can add several groups while the result
        // is a single list without repeats.
        AddDistinct(matched, GetMatches(tile).MatchedCandy);
    }
    return matched;
}

bool ShapesArray::CheckExisting(const TileGroup& newMatchGroup)
{
    for (const Tile& tile : newMatchGroup) {
        const auto rival =
            std::ranges::find_if(matchGroups_, [&tile](const TileGroup& group) { return Contains(group, tile); });
        if (rival == matchGroups_.end()) {
            continue;
        }
        // On a tie the recorded group stays. Thus a straight run of 3, found again from its second
        // and third tiles, is recorded only once.
        if (rival->size() >= newMatchGroup.size()) {
            return false;
        }
        // The smaller group is gone from here on, so the caller must record the new one when the
        // answer is true. Leaving the loop also means that other groups it overlaps stay in the
        // list.
        matchGroups_.erase(rival);
        break;
    }
    return true;
}

MatchesInfo ShapesArray::GetBonusMatches(const Shape& tile) const
{
    switch (tile.Bonus) {
    case BonusType::DestroyWholeAdjacent:
        return GetAdjacentBonus(tile);
    case BonusType::DestroyWholeClass:
        return GetClassBonus(tile);
    default:
        return {};
    }
}

TileGroup ShapesArray::TilesAround(const Shape& tile, std::initializer_list<ShapeInfo> steps) const
{
    TileGroup tiles;
    for (const ShapeInfo step : steps) {
        if (const Tile neighbor = Find(tile.Row + step.Row, tile.Column + step.Column)) {
            tiles.push_back(neighbor);
        }
    }
    return tiles;
}

TileGroup ShapesArray::GetEntireAdjacent(const Shape& tile) const
{
    return TilesAround(tile, {kLeft, kBelow, kAbove, kRight});
}

TileGroup ShapesArray::GetNeighbors(const Shape& tile) const
{
    return TilesAround(tile, {kLeft, kRight, kBelow, kAbove});
}

TileGroup ShapesArray::GetMatchesAdjacent(const Shape& tile) const
{
    return OnlyLike(tile, GetNeighbors(tile));
}

TileGroup ShapesArray::GetEntireClass(const Shape& tile) const
{
    TileGroup tiles = OnlyLike(tile, Tiles());
    // The tile matches itself and has to be taken out. For an infected tile the list is already
    // empty.
    std::erase_if(tiles, [&tile](const Tile& other) { return other.Get() == &tile; });
    return tiles;
}

TileGroup ShapesArray::GetMatchesClass(const Shape& tile) const
{
    TileGroup tiles = OnlyLike(tile, Tiles());
    // Negating the row puts the higher one first within a column: rows 4 and 1 sort as -4 and -1.
    std::ranges::sort(tiles, {}, [](const Tile& other) { return std::pair(other->Column, -other->Row); });
    return tiles;
}

TileGroup ShapesArray::GetEntireRow(const Shape& tile) const
{
    TileGroup tiles = Tiles();
    std::erase_if(tiles, [&tile](const Tile& other) { return other->Row != tile.Row; });
    return tiles;
}

TileGroup ShapesArray::GetEntireColumn(const Shape& tile) const
{
    TileGroup tiles = Tiles();
    std::erase_if(tiles, [&tile](const Tile& other) { return other->Column != tile.Column; });
    return tiles;
}

template <class Test>
bool ShapesArray::LocateBonus(const TileGroup& tiles, Test isWanted)
{
    const auto found = std::ranges::find_if(tiles, [&isWanted](const Tile& tile) { return isWanted(tile->Bonus); });
    if (found == tiles.end()) {
        return false;
    }
    // Set only on success. After a false answer it still holds the tile of an earlier query.
    BonusLocation = *found;
    return true;
}

bool ShapesArray::MatchHolds(const TileGroup& tiles, BonusType kind)
{
    // The size is tested first, so a group too short to match leaves BonusLocation alone.
    return IsMatch(tiles) && LocateBonus(tiles, [kind](BonusType bonus) { return bonus == kind; });
}

bool ShapesArray::ContainsDestroyRowColumnBonus(const TileGroup& tiles)
{
    return MatchHolds(tiles, BonusType::DestroyWholeRowColumn);
}

bool ShapesArray::ContainsSpecialBonus(const TileGroup& tiles)
{
    return MatchHolds(tiles, BonusType::specialRevive);
}

bool ShapesArray::ContainsSpecial2Bonus(const TileGroup& tiles)
{
    return MatchHolds(tiles, BonusType::specialOverheat);
}

bool ShapesArray::ContainsSpecial3Bonus(const TileGroup& tiles)
{
    return MatchHolds(tiles, BonusType::specialInfect);
}

bool ShapesArray::ContainsDestroyClassBonus(const TileGroup& tiles)
{
    return LocateBonus(tiles, [](BonusType bonus) { return bonus == BonusType::DestroyWholeClass; });
}

bool ShapesArray::ContainsDestroyAdjacentBonus(const TileGroup& tiles)
{
    return LocateBonus(tiles, BonusTypeUtilities::ContainsDestroyWholeAdjacent);
}

} // namespace game
