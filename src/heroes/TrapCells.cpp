/*
 * Finds the battlefield cells where a trap can be laid and puts a button over each. FindTrapCells
 * tests the living members, familiars excepted, against the free cells with a straight ray and
 * gathers one entry per cell with the members who can get there. CreateTrapButtons copies these
 * entries into pooled buttons, which pick the nearest member when tapped.
 */
#include "heroes/TrapCells.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/Field.h"
#include "battle/flow/ScreenPlacement.h"
#include "battle/units/Action_PoolManager.h"
#include "battle/units/Hero_actions.h"
#include "engine/physics/Physics.h"
#include "heroes/SquadButtonIcon.h"

#include <algorithm>

namespace game {

namespace {

// A call with the negated value undoes the first, provided the same enemies are switched on both
// times.
void AdjustEnemyColliderSize(float resize)
{
    for (const engine::SceneObject* enemy : ActionManager::Instance->EnemyHolder->Children()) {
        if (enemy->IsSwitchedOn()) {
            enemy->Get<engine::BoxCollider>().size += engine::Vec3(resize, 0, resize);
        }
    }
}

// A cell also counts as taken when the next higher row is occupied: row 2 is refused if someone
// stands on 2 or 3.
bool IsFree(int lane, int row)
{
    const ActionManager& battle = *ActionManager::Instance;
    if (battle.Occupant(lane, row) || battle.Occupant(lane, row + 1)) {
        return false;
    }
    return row == field::kFrontRow || !battle.CheckForExistingTrap(lane, static_cast<float>(row));
}

bool CanWalkTo(const Hero_actions& member, int lane, int row)
{
    constexpr engine::Vec3 kAboveGround{0, 0, -0.1f};
    const engine::Vec3 start = member.Object().Position() + kAboveGround;
    // Both ends get the same offset, so the ray runs parallel to the direct path. It ends at the
    // cell, so nothing beyond that counts.
    const engine::Vec3 way = MarkCell(lane, static_cast<float>(row)) + kAboveGround - start;
    return !engine::Service<engine::Physics>().Raycast({start, engine::Normalized(way)}, glm::length(way));
}

void AddTrap(std::vector<TrapLocation>& cells, int squadMember, int x, int y)
{
    // If members 0 and 2 both reach lane 1, row 3, the second call finds the entry and its list
    // becomes 0, 2.
    const auto known =
        std::ranges::find_if(cells, [=](const TrapLocation& cell) { return cell.x == x && cell.y == y; });
    if (known != cells.end()) {
        known->squadMembers.push_back(squadMember);
    } else {
        cells.push_back({{squadMember}, x, y});
    }
}

} // namespace

// Moves the battle's shared marker to get a world position, so the marker stays on the cell asked
// for last.
engine::Vec3 MarkCell(int lane, float row)
{
    const ActionManager& battle = *ActionManager::Instance;
    battle.dummyPos->SetLocalPosition(field::CellPosition(static_cast<float>(lane), row, battle.currentWave));
    return battle.dummyPos->Position();
}

std::vector<TrapLocation> FindTrapCells()
{
    // The enemies are widened for the search, so that nobody is sent to brush past one.
    constexpr float kBerth = 0.3f;

    ActionManager& battle = *ActionManager::Instance;
    battle.UpdateAllPositions();
    AdjustEnemyColliderSize(kBerth);
    std::vector<TrapLocation> cells;
    for (const engine::Ref<Hero_actions>& member : battle.squadMemberScript) {
        if (!member || member->isDead || member->IsFamiliar()) {
            continue;
        }
        for (int lane = 0; lane < field::kLanes; ++lane) {
            for (int row = field::kFrontRow; row >= 1; --row) {
                if (IsFree(lane, row) && CanWalkTo(*member, lane, row)) {
                    AddTrap(cells, member->squadNumber, lane, row);
                }
            }
        }
    }
    // Nothing may return between the two size changes, or the enemies would stay widened and grow
    // further with the next search.
    AdjustEnemyColliderSize(-kBerth);
    return cells;
}

void CreateTrapButtons(const std::vector<TrapLocation>& cells)
{
    for (const TrapLocation& cell : cells) {
        engine::SceneObject& object = *Action_PoolManager::SharedInstance->GetPooledObject(SquadButtonIcon::kTrapTag);
        auto& button = object.Get<SquadButtonIcon>();
        button.squadMembers = cell.squadMembers;
        button.sidewaysPos = cell.x;
        button.currentPos = static_cast<float>(cell.y);
        PlaceOver(object, MarkCell(cell.x, button.currentPos));
        object.SetActive(true);
    }
}

} // namespace game
