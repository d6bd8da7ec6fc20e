#pragma once

#include "playtest/BoardView.h"

#include <functional>

namespace playtest {

class Player;

/// Whether the board, which must exist, would take a move now.
bool IsPlayersTurn();

/// Plays a battle or the daily bonus as a decent player would: by pointer alone, knowing only what the screen shows.
/// It closes the pop-ups that explain things, uses skills when they are ready and worth it, and makes the move that
/// does the most at once, without looking ahead to cascades.
class BoardPlayer {
public:
    explicit BoardPlayer(Player& player) : player_(player) {}

    /// Waits for the player's turn. False when the game is over instead; a Stall when neither comes.
    bool AwaitTurn();
    /// Waits for the turn, then uses one skill or makes one move. False when the game is over instead.
    bool PlayTurn();
    /// Plays until the battle or the bonus game is won or lost, and stops before its result is shown.
    void PlayToEnd(const std::function<void()>& beforeEachTurn = {});

    /// These two wait for the turn, and return as the move begins.
    void Swap(Cell from, Cell to);
    void TapTile(Cell cell) { Swap(cell, cell); }

    /// Does not wait: it must be the player's turn.
    void MakeBestMove();

    int Moves() const { return moves_; }

private:
    bool UseReadySkill();
    /// From a cell to itself is a tap.
    void MakeMove(Cell from, Cell to);

    Player& player_;
    int moves_ = 0;
};

} // namespace playtest
