/*
 * Looks for a possible move, pulses it while the player waits, and deals the tiles anew when there
 * is none. CheckPotentialMatches fills potentialMatches_ and loops until it is stopped; with no
 * move left it hands over to Reshuffle, which starts the search again when it is done. Both hint
 * routines are kept as handles, so that one call can stop them.
 */
#include "board/PuzzleManager.h"

#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "board/TileUtilities.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Tween.h"

namespace game {
namespace {

// Limits both the redraws for one cell and the failed deals before infected tiles are replaced.
constexpr int kMostTries = 100;

/// Draws again while the choice would complete a run with those two, but not for ever.
int AvoidRun(const TileGroup& tiles, int choice, const Tile& nearer, const Tile& farther)
{
    // Testing `farther` first also covers `nearer`: where the cell two away exists, so does the
    // one between. At the board's edge no run is possible and the first choice stands.
    const auto makesRun = [&] {
        return farther && nearer->IsSameType(tiles.at(choice)) && farther->IsSameType(tiles.at(choice));
    };
    // The limit matters near the end of a deal: with a single tile left every draw returns it, and
    // it has to be laid even if it completes a run.
    for (int tries = 0; tries < kMostTries && makesRun(); ++tries) {
        choice = engine::RandomIndex(tiles);
    }
    return choice;
}

} // namespace

void PuzzleManager::StartCheckForPotentialMatches()
{
    // Stopping first keeps two searches from pulsing at once. During a move, or before the board
    // exists, nothing is started.
    StopCheckForPotentialMatches();
    if (shapes && !isMoving_) {
        checkPotentialMatchesRoutine_ = StartRoutine(CheckPotentialMatches());
    }
}

void PuzzleManager::StopCheckForPotentialMatches()
{
    animatePotentialMatchesRoutine_.Stop();
    checkPotentialMatchesRoutine_.Stop();
    // Comes after the stops, since a pulse cut short leaves its tiles at an in-between size.
    ResetScaleOnPotentialMatches();
}

void PuzzleManager::ResetScaleOnPotentialMatches() const
{
    for (const Tile& tile : potentialMatches_) {
        tile->Object().SetLocalScale({Shape::kScale, Shape::kScale, 1});
    }
}

void PuzzleManager::ResetOpacityOnPotentialMatches() const
{
    for (const Tile& tile : potentialMatches_) {
        tile->tileSprite->color.a = 1;
    }
}

TileGroup PuzzleManager::FindHint() const
{
    // The tutorial's pointer belongs to the battle; the daily-bonus board has none.
    return TileUtilities::GetPotentialMatches(*shapes, Values().InTutorial(), IsTutorialOn() ? tutorialHand : nullptr);
}

engine::Routine PuzzleManager::CheckPotentialMatches()
{
    potentialMatches_ = FindHint();
    if (potentialMatches_.empty()) {
        RestartPuzzle();
        co_return;
    }
    // In the tutorial the first pulse comes without a wait.
    if (!Values().InTutorial()) {
        co_await engine::Seconds(HintWaitTime);
    }
    while (true) {
        animatePotentialMatchesRoutine_ = StartRoutine(TileUtilities::AnimatePotentialMatches(potentialMatches_));
        co_await engine::Seconds(HintWaitTime);
    }
}

void PuzzleManager::RestartPuzzle()
{
    StopCheckForPotentialMatches();
    // Runs as a routine of its own, because the stop above may have ended the very routine that
    // called this.
    StartRoutine(Reshuffle());
}

engine::Routine PuzzleManager::Reshuffle()
{
    state = GameState::Animating;
    DealTilesAnew();
    // The hundredth failure replaces the infected tiles once; after that, dealing goes on until a
    // move exists.
    for (int failures = 1; FindHint().empty(); ++failures) {
        // With many infected tiles no type may have three tiles left.
        if (failures == kMostTries) {
            ReplaceInfectedTiles();
        }
        DealTilesAnew();
    }
    // The tiles already belong to their new cells; only the pictures still have to slide there.
    for (const Tile& tile : shapes->Tiles()) {
        engine::Tween(tile->Object(), Constants::ShuffleDuration).Move(CellCenter(tile->Row, tile->Column));
    }

    co_await engine::Seconds(2 * Constants::ShuffleDuration);
    // An open menu will put back the state it remembered. Setting None beneath it would open the
    // board too early and then be overwritten.
    while (state == GameState::OptionsMenu) {
        co_await engine::NextFrame();
    }
    if (state != GameState::MissionOver) {
        state = GameState::None;
        StartCheckForPotentialMatches();
    }
}

// Fills the cells from the bottom left, row by row, so the two cells to the left and the two below
// already hold newly dealt tiles. The board must be full, as one tile is used up for each cell.
void PuzzleManager::DealTilesAnew() const
{
    TileGroup undealt = shapes->Tiles();
    for (int row = 0; row < puzzleRows; ++row) {
        for (int column = 0; column < puzzleColumns; ++column) {
            int choice = engine::RandomIndex(undealt);
            choice = AvoidRun(undealt, choice, shapes->Find(row, column - 1), shapes->Find(row, column - 2));
            choice = AvoidRun(undealt, choice, shapes->Find(row - 1, column), shapes->Find(row - 2, column));
            shapes->Put(undealt.at(choice), row, column);
            undealt.erase(undealt.begin() + choice);
        }
    }
}

void PuzzleManager::ReplaceInfectedTiles()
{
    for (const Tile& tile : shapes->Tiles()) {
        if (tile->Bonus == BonusType::specialInfect) {
            tile->Object().SetActive(false);
            InstantiateAndPlaceNewCandy(tile->Row, tile->Column, GetRandomClass());
        }
    }
}

} // namespace game
