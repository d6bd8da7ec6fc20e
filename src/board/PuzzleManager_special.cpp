#include "board/PuzzleManager.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "engine/platform/Random.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kLastTurn = 1;

/// Returns whether any was running.
bool CountAllDown(PuzzleManager::Counts& turnsLeft)
{
    bool wasRunning = false;
    for (int& turns : turnsLeft) {
        if (turns > 0) {
            --turns;
            wasRunning = true;
        }
    }
    return wasRunning;
}

void ReviveByTile(Hero_actions& member)
{
    const HeroPtr hero = Values().FindHero(member.heroID);
    // Who fell on the way to the laboratory stays down in it.
    if (Values().inLab && !hero->medBay.empty()) {
        return;
    }
    hero->medBay.clear();
    member.Revive();
    member.alreadyRevived = true;
    member.ShowReviveWind();

    SquadHero& record = *Squad().playerSquad.at(member.squadNumber);
    Squad().squadClasses.at(member.squadNumber) = record.classType;
    record.health = member.health;
}

} // namespace

void PuzzleManager::CheckPuzzleCounters(bool checkMoveSquad)
{
    needOverheat = needInfect = timesClassAttacked = {};

    const bool hasRevive = usedClassRevive == 1 || std::ranges::max(classHasRevive) > 0;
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
            if (member.isDead && member.Object().IsSwitchedOn() && state != GameState::MissionOver) {
                ReviveByTile(member);
            }
        }
    }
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
    TileGroup candidates = shapes ? shapes->Tiles() : TileGroup();
    std::erase_if(candidates, [infectClass](const Tile& tile) {
        return tile->Class() != infectClass || tile->Bonus != BonusType::tile;
    });
    if (!candidates.empty()) {
        engine::RandomItem(candidates)->OnSpecialInfect();
    }
}

} // namespace game
