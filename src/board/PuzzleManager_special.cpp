/*
 * Keeps the special tiles in step with the turns: revives, overheats and infections. At the end of
 * a turn DoCheckTurn calls CheckPuzzleCounters, which lowers the counts held per class and then
 * lets UpdateSpecialCounters tick the tiles, each of which has its own counter. A tile turns plain
 * when either its own counter or that of its class has run out. DoRevives and DoOverheats carry
 * out what removed tiles asked for and reset the class counts.
 */
#include "board/PuzzleManager.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Revival.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "engine/platform/Random.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kLastTurn = 1;

/// Returns whether any was running.
bool CountAllDown(PuzzleManager::Counts& turnsLeft)
{
    // A count that reaches 0 in this call still reports true, so its tile is visited one last
    // time: {2, 0, 1} becomes {1, 0, 0}.
    bool wasRunning = false;
    for (int& turns : turnsLeft) {
        if (turns > 0) {
            --turns;
            wasRunning = true;
        }
    }
    return wasRunning;
}

} // namespace

void PuzzleManager::CheckPuzzleCounters(bool checkMoveSquad)
{
    needOverheat = needInfect = timesClassAttacked = {};

    const bool hasRevive = usedClassRevive == 1 || std::ranges::max(classHasRevive) > 0;
    // Both countdowns run before the test, since a call placed inside it would be skipped once an
    // earlier part was true.
    const bool hadOverheat = CountAllDown(classHasOverheat);
    const bool hadInfect = CountAllDown(classHasInfect);
    if (hasRevive || hadOverheat || hadInfect) {
        UpdateSpecialCounters(checkMoveSquad, false, false, false);
    }
}

void PuzzleManager::UpdateSpecialCounters(bool checkMoveSquad, bool resetRevive, bool resetOverheat, bool resetInfect)
{
    if (!shapes || resetInfect) {
        return;
    }
    for (const Tile& tile : shapes->Tiles()) {
        // resetOverheat passes over the revive tiles and resetRevive over the overheat tiles,
        // while checkMoveSquad resets both.
        if (tile->Bonus == BonusType::specialRevive && !resetOverheat) {
            TickReviveTile(*tile, resetRevive || checkMoveSquad);
        } else if (tile->Bonus == BonusType::specialOverheat && !resetRevive) {
            TickOverheatTile(*tile, resetOverheat || checkMoveSquad);
        }
    }
}

void PuzzleManager::TickReviveTile(Shape& tile, bool reset)
{
    int& tilesOfClass = classHasRevive.at(tile.Class());
    // DoRevives sets the class count to 0, so revive tiles of that class still on the board turn
    // plain at the next tick.
    if (reset || tilesOfClass == 0 || tile.ReviveCounter <= kLastTurn) {
        tilesOfClass = std::max(tilesOfClass - 1, 0);
        tile.OnDefault();
    } else {
        tile.CountDown(tile.ReviveCounter);
    }
}

/// An overheat that ends here is the mission's last, for usedClassOverheat stays set.
void PuzzleManager::TickOverheatTile(Shape& tile, bool reset)
{
    int& turnsJammed = classHasOverheat.at(tile.Class());
    // CheckPuzzleCounters has already lowered the class count, so a class that was at 1 stands at
    // 0 here and its tile turns plain.
    if (reset || turnsJammed == 0 || tile.OverHeatCounter <= kLastTurn) {
        turnsJammed = 0;
        tile.OnDefault();
    } else {
        tile.CountDown(tile.OverHeatCounter);
    }
}

void PuzzleManager::DoRevives(const Counts& revives)
{
    const ActionManager& battle = *ActionManager::Instance;
    for (int heroClass = 0; heroClass < std::ssize(revives); ++heroClass) {
        if (revives.at(heroClass) == 0) {
            continue;
        }
        classHasRevive.at(heroClass) = needRevive.at(heroClass) = 0;
        for (const int slot : battle.tileSquadMembers.at(heroClass)) {
            Hero_actions& member = *battle.squadMemberScript.at(slot);
            // ReviveSlot stands last, so it is tried just when the other conditions hold.
            if (member.CanBeRevived() && state != GameState::MissionOver && ReviveSlot(slot)) {
                member.alreadyRevived = true;
                member.ShowReviveWind();
            }
        }
    }
    // Makes CheckPuzzleCounters visit the tiles even when the class counts are back at 0.
    usedClassRevive = 1;
}

void PuzzleManager::DoOverheats()
{
    classHasOverheat = needOverheat = {};
    usedClassOverheat = 0;
}

void PuzzleManager::DoInfects()
{
    classHasInfect = needInfect = {};
}

void PuzzleManager::DoInfectTile(int infectClass) const
{
    // A copy, so the filtering leaves the grid alone. Tiles that already have another kind are
    // left out, and if none remain nothing is infected.
    TileGroup candidates = shapes ? shapes->Tiles() : TileGroup();
    std::erase_if(candidates, [infectClass](const Tile& tile) {
        return tile->Class() != infectClass || tile->Bonus != BonusType::tile;
    });
    if (!candidates.empty()) {
        engine::RandomItem(candidates)->OnSpecialInfect();
    }
}

} // namespace game
