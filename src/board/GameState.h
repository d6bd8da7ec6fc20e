#pragma once

namespace game {

/// Whose turn it is, or what covers the board. A turn runs None, SelectionStarted, Animating, PlayerTurn, EnemyTurn
/// and None again. A menu or pop-up that sets a state remembers the one before and puts it back when it closes.
enum class GameState {
    /// The player may touch the board.
    None,
    /// A tile is held.
    SelectionStarted,
    /// A move or a reshuffle is running.
    Animating,
    /// Never set: a reshuffle counts as Animating.
    Shuffling,
    EnemyTurn,
    /// The squad carries out the move's orders.
    PlayerTurn,
    /// The squad marches to the next wave.
    SquadMoving,
    MissionOver,
    /// A menu or a tile pop-up covers the board.
    OptionsMenu,
    InventoryMenu,
    /// A hero's or a bonus bar's card is open.
    SkillPopUp,
    /// An inventory item is being applied.
    InventoryAnime,
};

} // namespace game
