#include "playtest/Dump.h"

#include "playtest/BoardPlayer.h"
#include "playtest/Player.h"
#include "playtest/Script.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>

namespace playtest {
namespace {

/// A script line that completes a row of three with the tile from above or below; empty if there is none.
std::string SwapThatMatches(const Report& board)
{
    for (int row = 0; row < std::ssize(board); ++row) {
        for (int column = 0; column + 2 < std::ssize(board[row]); ++column) {
            for (const int from : {row - 1, row + 1}) {
                if (from >= 0 && from < std::ssize(board) && board[from][column] == board[row][column + 1] &&
                    board[from][column] == board[row][column + 2]) {
                    return fmt::format("swap {0} {2} {1} {2}", from, row, column);
                }
            }
        }
    }
    return "";
}

TEST(Dump, AMoveReadFromItsBoardCanBePlayedBySwap)
{
    Player player;
    player.StartIn("MissionScene", 12);
    ASSERT_TRUE(BoardPlayer(player).AwaitTurn());
    const Report before = Dump()["board"];
    std::istringstream script(SwapThatMatches(before));
    ASSERT_NE(script.str(), "");

    RunScript(player, script);
    ASSERT_TRUE(BoardPlayer(player).AwaitTurn());

    // A swap that matches nothing is taken back.
    EXPECT_NE(Dump()["board"], before);
}

} // namespace
} // namespace playtest
