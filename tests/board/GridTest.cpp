/*
 * Checks the board's rules on bare tiles, without a scene: runs, groups, collapsing, the reach of
 * bonus tiles, hints and the reading of board texts. Grid turns a small drawing into a
 * ShapesArray, and Cells turns the resulting tiles back into text, so that their order is checked
 * too. The hints are compared with a search through all swaps on random boards.
 */
#include "board/DebugUtilities.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "board/TileUtilities.h"
#include "engine/platform/Random.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>

namespace game {
namespace {

/// A grid drawn top row first: a letter is a type, "x" an infected tile and "." an empty cell.
struct Grid {
    explicit Grid(const std::vector<std::string>& rows)
        : shapes(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()), groups)
    {
        for (int row = 0; row < shapes.Rows(); ++row) {
            for (int column = 0; column < shapes.Columns(); ++column) {
                // The drawing starts with the top row while row 0 is the bottom one, so the row is
                // mirrored: with two rows, row 0 reads rows[1].
                const char letter = rows.at(shapes.Rows() - 1 - row).at(column);
                if (letter != '.') {
                    Shape& tile = tiles.emplace_back();
                    tile.Type = letter == 'x' ? "dead" : std::string(1, letter);
                    shapes.Put(tile, row, column);
                }
            }
        }
    }

    bool HasRun() { return !shapes.GetMatches(shapes.Tiles()).empty(); }

    // Looks only at the moved tile itself. Each pair comes up from both of its ends, so a match
    // made by the partner is found on the partner's turn. The swap is undone before returning, so
    // the grid stays as it was.
    bool AnySwapMatches()
    {
        for (const Tile& tile : shapes.Tiles()) {
            for (const Tile& neighbor : shapes.GetNeighbors(*tile)) {
                shapes.Swap(tile, neighbor);
                const bool matches = !shapes.GetMatches(tile).MatchedCandy.empty();
                shapes.UndoSwap();
                if (matches) {
                    return true;
                }
            }
        }
        return false;
    }

    // A deque does not move its elements when it grows at the end, so the tiles already put on the
    // board stay valid.
    std::deque<Shape> tiles;
    // Declared before shapes, whose constructor is given it.
    std::vector<TileGroup> groups;
    ShapesArray shapes;
};

/// "02 01" for the cells (0, 2) and (0, 1).
std::string Cells(const TileGroup& tiles)
{
    std::string text;
    for (const Tile& tile : tiles) {
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", tile->Row, tile->Column);
    }
    return text;
}

TEST(Grid, ARunIsListedFromItsTileOutward)
{
    Grid grid({"aaaab", "bbxxx"});
    // The tile itself comes first, then its left side going outward, then its right side.
    EXPECT_EQ(Cells(grid.shapes.GetMatchesHorizontally(grid.shapes.At(1, 2))), "12 11 10 13");
    EXPECT_EQ(Cells(grid.shapes.GetMatches(grid.shapes.At(0, 0)).MatchedCandy), "") << "two are too few";
    EXPECT_EQ(Cells(grid.shapes.GetMatches(grid.shapes.At(0, 3)).MatchedCandy), "") << "infected tiles never match";
    // Asking about single tiles leaves the groups alone.
    EXPECT_TRUE(grid.groups.empty());
}

TEST(Grid, OverlappingRunsLeaveOnlyTheLargestGroup)
{
    Grid grid({"abc", "acb", "aaa"});
    grid.shapes.GetMatches(TileGroup{grid.shapes.At(0, 2), grid.shapes.At(0, 1)});
    ASSERT_EQ(grid.groups.size(), 1U);
    EXPECT_EQ(Cells(grid.groups.front()), "02 01 00");

    // The corner (0, 0) joins the bottom row and the left column into five tiles. The column found
    // from (2, 0) overlaps it and is smaller, so it is dropped. The group from the call before is
    // gone as well.
    grid.shapes.GetMatches(TileGroup{grid.shapes.At(0, 0), grid.shapes.At(2, 0)});
    ASSERT_EQ(grid.groups.size(), 1U);
    EXPECT_EQ(Cells(grid.groups.front()), "00 01 02 10 20");
}

TEST(Grid, TilesCollapseUpwardInTheirOrder)
{
    Grid grid({"d", ".", "c", ".", "b", "a"});
    // Naming the column twice must not change the result. The tile in row 5 stays put and is not
    // listed; c rises by one, and b and a by two, which is the largest distance.
    const AlteredCandyInfo moved = grid.shapes.Collapse({0, 0});
    EXPECT_EQ(Cells(moved.AlteredCandy), "40 30 20");
    EXPECT_EQ(moved.MaxDistance, 2);
    EXPECT_EQ(grid.shapes.At(4, 0)->Type + grid.shapes.At(3, 0)->Type + grid.shapes.At(2, 0)->Type, "cba");
    EXPECT_EQ(grid.shapes.GetEmptyItemsOnColumn(0).size(), 2U);
}

TEST(Grid, OnlyAGrenadeReachesInfectedTiles)
{
    Grid grid({"aba", "xab", "abx"});
    Shape& middle = *grid.shapes.At(1, 1);
    middle.Bonus = BonusType::DestroyWholeAdjacent;
    // The grenade takes the four neighbours, with the infected one at (1, 0) among them.
    EXPECT_EQ(Cells(grid.shapes.GetBonusMatches(middle).MatchedCandy), "10 01 21 12");
    middle.Bonus = BonusType::DestroyWholeClass;
    // The other bonus takes the rest of its type, so neither itself nor an infected tile.
    EXPECT_EQ(Cells(grid.shapes.GetBonusMatches(middle).MatchedCandy), "00 20 22");
    EXPECT_EQ(Cells(grid.shapes.GetEntireAdjacent(*grid.shapes.At(0, 0))), "10 01");
    // There has been no swap to undo.
    EXPECT_THROW(grid.shapes.UndoSwap(), std::logic_error);
}

TEST(Hints, AHintIsFoundExactlyWhenSomeSwapMatches)
{
    constexpr std::string_view kLetters = "abcdefghix";
    engine::Random random(7);
    std::array<int, 2> boardsByAnswer{};
    for (int board = 0; board < 3000; ++board) {
        std::vector<std::string> rows(6, std::string(6, ' '));
        for (std::string& row : rows) {
            // Nine types and the infected tile, each equally likely. Int excludes its upper bound,
            // so the index stays within the letters.
            std::ranges::generate(row, [&] { return kLetters.at(random.Int(0, kLetters.size())); });
        }
        Grid grid(rows);
        // Hints are asked for on settled boards, and a run that is already there would make nearly
        // every swap seem to match.
        if (grid.HasRun()) {
            continue;
        }
        const bool hasHint = !TileUtilities::GetPotentialMatches(grid.shapes).empty();
        ASSERT_EQ(hasHint, grid.AnySwapMatches()) << testing::PrintToString(rows);
        ++boardsByAnswer.at(hasHint ? 1 : 0);
    }
    // Keeps the comparison meaningful: boards with and without a move must both have come up more
    // than 100 times.
    EXPECT_GT(std::ranges::min(boardsByAnswer), 100);
}

TEST(PremadeBoards, TheFirstLineIsTheTopRowAndShortTextsAreRefused)
{
    // The seventh field and the blank line after each row must be ignored.
    const std::string line = "a|b|c|d|e|f|spare\n\n";
    const std::string fiveLines = line + line + line + line + line;
    // Six rows are read and the text after them is left out. The first one lands at index 5, the
    // top.
    const DebugUtilities::TokenGrid tokens = DebugUtilities::ParseBoard("top|b|c|d|e|f\n" + fiveLines + "spare");
    EXPECT_EQ(tokens.at(5).at(0), "top");
    EXPECT_EQ(tokens.at(0), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_THROW(DebugUtilities::ParseBoard(fiveLines), std::runtime_error);
    // The sixth row is there but has only two of its six fields.
    EXPECT_THROW(DebugUtilities::ParseBoard(fiveLines + "a|b"), std::runtime_error);
}

} // namespace
} // namespace game
