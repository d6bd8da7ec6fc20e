#pragma once

#include "board/BonusType.h"
#include "board/TileGroup.h"

#include <vector>

namespace game {

/// A cell of the board. Row 0 is the bottom row, column 0 the leftmost.
struct ShapeInfo {
    int Row = 0;
    int Column = 0;
};

/// The tiles of one match query, each once.
struct MatchesInfo {
    TileGroup MatchedCandy;

    void AddObject(const Tile& tile) { AddDistinct(MatchedCandy, {tile}); }
    void AddObjectRange(const TileGroup& tiles) { AddDistinct(MatchedCandy, tiles); }
};

/// The tiles that a collapse or a refill moves, and the most rows that any of them travels.
struct AlteredCandyInfo {
    TileGroup AlteredCandy;
    int MaxDistance = 0;

    void AddCandy(const Tile& tile);
};

/// The grid of tiles. It finds runs and blast areas, swaps tiles and closes gaps; the tiles belong to the pool.
class ShapesArray {
public:
    /// The runs that GetMatches() finds are recorded in `matchGroups`, which must outlive the grid.
    ShapesArray(int rows, int columns, std::vector<TileGroup>& matchGroups);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool IsInside(int row, int column) const;
    /// Throws for a cell outside the board.
    const Tile& At(int row, int column) const { return shapes_[IndexOf(row, column)]; }
    /// The tile there; none for an empty cell or one outside the board.
    Tile Find(int row, int column) const;
    /// Every tile, bottom row first and from left to right.
    TileGroup Tiles() const;

    /// Stores the tile and tells it its cell.
    void Put(const Tile& tile, int row, int column);
    void Remove(const Shape& tile);
    void Swap(Tile g1, Tile g2);
    void UndoSwap();
    /// Moves the tiles of those columns up against the top row.
    AlteredCandyInfo Collapse(const std::vector<int>& columns);
    /// From the bottom up.
    std::vector<ShapeInfo> GetEmptyItemsOnColumn(int column) const;

    /// The runs through a tile. An L, a T or a cross is recorded as one group.
    MatchesInfo GetMatches(const Tile& tile);
    TileGroup GetMatches(const TileGroup& tiles);
    /// Whether a new group may be recorded. It replaces the first group that it overlaps if it is larger.
    bool CheckExisting(const TileGroup& newMatchGroup);
    /// Empty when the run is too short to count.
    TileGroup GetMatchesHorizontally(const Tile& tile) const { return GetRun(tile, DirectionType::Horizontal); }
    TileGroup GetMatchesVertically(const Tile& tile) const { return GetRun(tile, DirectionType::Vertical); }

    /// What a grenade or mortar tile blasts.
    MatchesInfo GetBonusMatches(const Shape& tile) const;
    MatchesInfo GetAdjacentBonus(const Shape& tile) const { return {GetEntireAdjacent(tile)}; }
    MatchesInfo GetClassBonus(const Shape& tile) const { return {GetEntireClass(tile)}; }
    /// Left, below, above, right.
    TileGroup GetEntireAdjacent(const Shape& tile) const;
    /// Every other tile of its type.
    TileGroup GetEntireClass(const Shape& tile) const;
    TileGroup GetEntireRow(const Shape& tile) const;
    TileGroup GetEntireColumn(const Shape& tile) const;
    /// Left, right, below, above.
    TileGroup GetNeighbors(const Shape& tile) const;
    /// The neighbours of its type.
    TileGroup GetMatchesAdjacent(const Shape& tile) const;
    /// Every tile of its type, itself included, column by column from the top down.
    TileGroup GetMatchesClass(const Shape& tile) const;

    /// Each leaves the first tile of the kind in BonusLocation. The first four look only at groups that can be a match.
    bool ContainsDestroyRowColumnBonus(const TileGroup& tiles);
    bool ContainsSpecialBonus(const TileGroup& tiles);
    bool ContainsSpecial2Bonus(const TileGroup& tiles);
    bool ContainsSpecial3Bonus(const TileGroup& tiles);
    bool ContainsDestroyClassBonus(const TileGroup& tiles);
    bool ContainsDestroyAdjacentBonus(const TileGroup& tiles);

    Tile BonusLocation;

private:
    std::size_t IndexOf(int row, int column) const;
    TileGroup GetRun(const Tile& tile, DirectionType direction) const;
    TileGroup TilesAround(const Shape& tile, std::initializer_list<ShapeInfo> steps) const;
    bool MatchHolds(const TileGroup& tiles, BonusType kind);
    template <class Test>
    bool LocateBonus(const TileGroup& tiles, Test isWanted);

    int rows_;
    int columns_;
    std::vector<Tile> shapes_;
    std::vector<TileGroup>& matchGroups_;
    Tile backupG1_;
    Tile backupG2_;
};

} // namespace game
