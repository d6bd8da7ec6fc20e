/*
 * Plays one move on the board as a chain of routines, from the swap or tap to the hand-over of the
 * turn. FindMatchesAndCollapse drives it: RemoveMatches clears the groups in matchGroups_, and
 * CloseGaps refills the columns and fills matchGroups_ again, so the loop runs until a refill
 * makes no match. timesRun counts the waves and stays 1 when a swap matched nothing, which is how
 * NoMortars chooses between giving the board back and ending the turn. Orders still running in
 * orders_ hold the move open.
 */
#include "board/PuzzleManager.h"

#include "base/DailyBonusActionManager.h"
#include "battle/flow/ActionManager.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Zombie_actions.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/Sound.h"
#include "engine/platform/Random.h"
#include "engine/scene/Tween.h"

#include <algorithm>

namespace game {
namespace {

/// The next frame in which game time passes.
engine::Seconds Moment()
{
    return engine::Seconds(0.001f);
}

void SlideToCell(const Shape& tile, float seconds, engine::Ease ease = engine::Ease::Linear)
{
    engine::Tween(tile.Object(), seconds).Move(PuzzleManager::CellCenter(tile.Row, tile.Column)).Easing(ease);
}

void MoveAndAnimate(const TileGroup& tiles, float seconds)
{
    for (const Tile& tile : tiles) {
        SlideToCell(*tile, seconds, engine::Ease::BounceOut);
    }
}

void AddColumns(std::vector<int>& columns, const std::vector<TileGroup>& groups)
{
    for (const TileGroup& group : groups) {
        for (const Tile& tile : group) {
            if (std::ranges::count(columns, tile->Column) == 0) {
                columns.push_back(tile->Column);
            }
        }
    }
}

/// Those whose class has not acted yet catch their breath, once a move.
void RechargeStamina()
{
    // addedStamina is raised here and lowered in NoMortars, so a second wave of the same move
    // gives nothing more.
    for (Hero_actions* member : units::LivingMembers()) {
        if (!std::exchange(member->addedStamina, true)) {
            member->CatchBreath();
        }
    }
}

// Draws an entry and takes out one copy of it: from {0, 0, 2} a drawn 0 leaves {0, 2}. The list
// must not be empty.
int TakeAtRandom(std::vector<int>& classes)
{
    const int heroClass = engine::RandomItem(classes);
    classes.erase(std::ranges::find(classes, heroClass));
    return heroClass;
}

} // namespace

engine::Routine PuzzleManager::FindMatchesAndCollapse(Tile second)
{
    isMoving_ = true;
    matchGroups_.clear();
    orders_.clear();
    if (second) {
        co_await SwapTiles(hitGo_, second);
    } else {
        // A tapped tile forms a group of its own, so the loop runs at least once and timesRun ends
        // above 1.
        matchGroups_.push_back({hitGo_});
    }

    timesRun = 1;
    // Kept across the waves, so later passes also visit the columns of earlier ones.
    std::vector<int> newTileColumns;
    while (!matchGroups_.empty()) {
        ActivateExistingBonuses();
        if (timesRun >= 2) {
            ShowComboText(/*newWave=*/false);
        }
        AddColumns(newTileColumns, matchGroups_);
        AddColumns(newTileColumns, bonusGroups_);
        co_await RemoveMatches();

        if (InMission()) {
            RechargeStamina();
        }
        // Bonuses are created between the removal and the collapse, before the refill looks for
        // gaps. The exchange empties the list for the next wave.
        for (const BonusMark& mark : std::exchange(matchGroupsBonuses_, {})) {
            CreateBonus(mark);
        }
        co_await CloseGaps(newTileColumns);

        // Raised after the wave, so a move with one wave ends at 2 and one whose swap failed ends
        // at 1.
        ++timesRun;
        int& highestCombo = Values().highestCombo;
        highestCombo = std::max(highestCombo, timesRun);
    }

    while (IsMoveHeldOpen()) {
        co_await Moment();
    }
    isMoving_ = false;
    NoMortars();
}

/// The squad must have all its orders before it gets the turn, and a menu must not have its saved state overtaken.
bool PuzzleManager::IsMoveHeldOpen() const
{
    return mortarsInFlight_ > 0 || state == GameState::OptionsMenu ||
           std::ranges::any_of(orders_, &engine::TaskHandle::IsRunning);
}

engine::Routine PuzzleManager::SwapTiles(Tile first, Tile second)
{
    // The grid changes first, because SlideToCell aims at the Row and Column a tile holds when the
    // slide starts.
    shapes->Swap(first, second);
    SlideToCell(*first, Constants::SwapDuration);
    SlideToCell(*second, Constants::SwapDuration);
    co_await engine::Seconds(Constants::SwapDuration);

    shapes->GetMatches(first);
    shapes->GetMatches(second);
    SortEachMatchGroup(first, second);
    // Without a group the swap is taken back on the grid and on screen; matchGroups_ stays empty,
    // so the caller's loop is skipped.
    if (matchGroups_.empty()) {
        PlaySound(Sound::SwapBack);
        shapes->UndoSwap();
        SlideToCell(*first, Constants::SwapDuration);
        SlideToCell(*second, Constants::SwapDuration);
        co_await engine::Seconds(Constants::SwapDuration);
    }
}

engine::Routine PuzzleManager::RemoveMatches()
{
    const engine::TaskHandle matches = StartRoutine(RemoveGroups(matchGroups_, 0, /*isBonusGroup=*/false));
    co_await engine::Seconds(Constants::BonusWaitDuration);

    engine::TaskHandle blasts;
    if (!bonusGroups_.empty()) {
        blasts = StartRoutine(RemoveGroups(bonusGroups_, Constants::BonusWaitDuration, /*isBonusGroup=*/true));
        // With three groups RemoveGroups pauses twice between them, while this waits three times
        // the duration, so the last blast gets its pause as well.
        co_await engine::Seconds(Constants::BonusWaitDuration * static_cast<float>(bonusGroups_.size()));
    }
    // Each group takes at least a frame, so on a slow machine the removal outlasts the waits.
    while (matches.IsRunning() || blasts.IsRunning()) {
        co_await Moment();
    }
}

/// Collapses and refills the columns, then looks for new groups among the tiles that moved.
engine::Routine PuzzleManager::CloseGaps(std::vector<int> columns)
{
    const AlteredCandyInfo collapsed = shapes->Collapse(columns);
    const AlteredCandyInfo added = CreateNewCandyInSpecificColumns(columns);
    // The longest distance sets one duration for the whole board, so short and long slides end
    // together.
    const auto maxDistance = static_cast<float>(std::max(collapsed.MaxDistance, added.MaxDistance));
    if (InMission()) {
        co_await engine::Seconds(Constants::NewTilesWait * maxDistance);
    }
    const float slideSeconds = Constants::MoveAnimationMinDuration * maxDistance;
    MoveAndAnimate(added.AlteredCandy, slideSeconds);
    MoveAndAnimate(collapsed.AlteredCandy, slideSeconds);
    co_await engine::Seconds(slideSeconds);

    // GetMatches adds to matchGroups_, so the groups just removed must go first or the loop would
    // take them again.
    matchGroups_.clear();
    shapes->GetMatches(collapsed.AlteredCandy);
    shapes->GetMatches(added.AlteredCandy);
    SortEachMatchGroup(nullptr, nullptr);
}

AlteredCandyInfo PuzzleManager::CreateNewCandyInSpecificColumns(const std::vector<int>& columnsWithMissingCandy)
{
    constexpr float kOutOfSight = 0.2f;

    ListDueTiles();
    AlteredCandyInfo added;
    for (const int column : columnsWithMissingCandy) {
        const std::vector<ShapeInfo> gaps = shapes->GetEmptyItemsOnColumn(column);
        // New tiles queue up below the board in the order of their cells.
        int queueRow = -static_cast<int>(gaps.size());
        for (const ShapeInfo& gap : gaps) {
            // With gaps in rows 0, 1 and 2 the tiles start in rows -3, -2 and -1, lowered a little
            // by kOutOfSight, and each rises three rows.
            Shape& tile = RefillCell(gap.Row, column, CellCenter(queueRow++, column) - engine::kUp * kOutOfSight);
            // More than it travels, which keeps every pass longer than the squad's orders take to arrive.
            tile.Dist = puzzleRows - gap.Row;
            added.AddCandy(tile);
        }
    }
    return added;
}

/// What the refill finds no cell for is dropped.
void PuzzleManager::ListDueTiles()
{
    reviveList_.clear();
    overheatList_.clear();
    for (int heroClass = 0; heroClass < std::ssize(needRevive); ++heroClass) {
        // A count of 2 lists the class twice, for two revive tiles. The exchange zeroes the
        // request as it is read.
        reviveList_.insert(reviveList_.end(), std::exchange(needRevive.at(heroClass), 0), heroClass);
        if (std::exchange(needOverheat.at(heroClass), 0) == 1) {
            overheatList_.push_back(heroClass);
        }
    }
}

Shape& PuzzleManager::RefillCell(int row, int column, engine::Vec3 position)
{
    const auto place = [&](BonusType kind, const engine::Template& candy) -> Shape& {
        return PlaceTile(kind, candy.Get<Shape>().Type, row, column, position);
    };

    // Revives go first, and an overheat gets a cell they do not need. usedClassOverheat lets one
    // overheat in, then holds others back until DoOverheats clears it.
    if (!reviveList_.empty()) {
        const int heroClass = TakeAtRandom(reviveList_);
        ++classHasRevive.at(heroClass);
        return place(BonusType::specialRevive, SpecialTemplates.at(heroClass));
    }
    if (!overheatList_.empty() && usedClassOverheat == 0) {
        const int heroClass = TakeAtRandom(overheatList_);
        usedClassOverheat = 1;
        classHasOverheat.at(heroClass) = Constants::OverheatStartCounter;
        return place(BonusType::specialOverheat, SpecialTemplates.at(heroClass));
    }
    return place(BonusType::tile, GetRandomClass());
}

void PuzzleManager::NoMortars()
{
    if (InMission()) {
        for (Hero_actions* member : ActionManager::Instance->Members()) {
            member->isCrouch = member->addedStamina = member->isDone = false;
        }
    }
    if (state == GameState::MissionOver) {
        return;
    }

    const bool goesOn =
        InMission() ? ActionManager::Instance->enemiesAlive > 0 : !DailyBonusActionManager::Instance->bonusComplete;
    // A failed swap keeps the turn just while there are enemies left or the bonus is incomplete;
    // otherwise it goes on to DoCheckTurn too.
    if (timesRun == 1 && goesOn) {
        state = GameState::None;
        StartCheckForPotentialMatches();
    } else {
        DoCheckTurn();
    }
}

void PuzzleManager::DoCheckTurn()
{
    constexpr float kWaitingAlpha = 0.65f;

    if (InMission()) {
        TileDimmer(kWaitingAlpha);
    }
    CheckPuzzleCounters(/*checkMoveSquad=*/false);
    state = GameState::PlayerTurn;
}

bool PuzzleManager::CheckAimBlocked(const engine::SceneObject& enemyToCheck)
{
    // Positions are rounded, so x values of 1.9 and 2.1 count as one column. The strict comparison
    // of y keeps an enemy from blocking itself.
    const engine::Vec3 target = enemyToCheck.LocalPosition();
    return std::ranges::any_of(units::LivingEnemies(), [&](const Zombie_actions* other) {
        const engine::Vec3 place = other->Object().LocalPosition();
        return engine::Round(place.x) == engine::Round(target.x) && place.y < target.y;
    });
}

} // namespace game
