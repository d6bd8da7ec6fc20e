/*
 * Runs the enemies' side of a turn. EnemyTurn clears the per-turn claims and the list of actors,
 * then OrderEnemies has the planner choose where enemies go, copies the result into
 * enemyAtPosition and turns each plan into a walk, an attack, a rise or nothing. That order
 * matters, because rising bodies and health bars are judged by where the living will stand. With
 * nobody left alive, the wave or the mission ends instead.
 */
#include "battle/flow/ActionManager.h"

#include "battle/flow/Field.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"

#include <algorithm>

namespace game {
namespace {

// Blown-up, burnt and trapped bodies stay down, and a wakeUp of 0 leaves no countdown to run.
bool CanRise(const Zombie_actions& body)
{
    const bool destroyed =
        body.diedBy == DamagedBy::Mortar || body.diedBy == DamagedBy::Grenade || body.diedBy == DamagedBy::Flame;
    return body.isDead && body.Object().IsActive() && !body.trappedBy && !destroyed && body.wakeUp >= 1;
}

bool CanAttack(const Zombie_actions& enemy)
{
    if (enemy.currentPos == field::kFrontRow) {
        return enemy.currentHero && ActionManager::CheckHeroInRange(enemy.Object(), *enemy.currentHero);
    }
    // Behind the front row an enemy needs one of these talents to attack.
    return enemy.isScreamer || enemy.isStomper || enemy.isSpitter;
}

// A stun of 2 costs two turns: 2 becomes 1, then 1 becomes 0 and the second icon goes. The first
// icon goes on the third turn, when the enemy may act again.
void CountDownStun(Zombie_actions& enemy)
{
    if (enemy.isStunned == 0) {
        enemy.ShowIcon(StatusIcon::firstStun, false);
        return;
    }
    if (enemy.isStunned == 1) {
        enemy.ShowIcon(StatusIcon::secondStun, false);
    }
    --enemy.isStunned;
}

} // namespace

void ActionManager::EnemyTurn()
{
    LockInventoryButton(true);
    enemiesStunned = false;
    currentStomper = currentScreamer = currentSpitter = nullptr;
    enemiesToMove.clear();

    if (enemiesAlive >= 1) {
        OrderEnemies();
        PuzzleManager::Instance->state = GameState::EnemyTurn;
    } else if (!waveComplete) {
        // Set first, so that a repeated call cannot end the mission twice or start a second
        // MoveScene.
        waveComplete = true;
        if (IsLastWave()) {
            MissionEnded(true);
        } else {
            StartRoutine(MoveScene());
        }
    }
}

void ActionManager::OrderEnemies()
{
    GetFuturePos();
    UpdateAllPositions();
    for (Zombie_actions* enemy : Enemies()) {
        enemy->isReady = false;
        enemy->isWakeUp = false;
        if (CanRise(*enemy)) {
            CountDownRising(*enemy);
        } else if (enemy->Object().IsActive() && !enemy->isDead) {
            ShowHealthBarUnlessCovered(*enemy);
            // Tested before the countdown, so an enemy whose stun is 1 still loses this turn.
            if (enemy->isStunned == 0 && !enemy->isDie) {
                MoveOrAttack(*enemy);
            }
            CountDownStun(*enemy);
        }
    }
}

/// A body whose cell another enemy takes stays down for good.
void ActionManager::CountDownRising(Zombie_actions& body)
{
    auto& cell = EnemyAt(static_cast<float>(body.sidewaysPos), body.currentPos);
    if (cell) {
        body.wakeUp = 0;
    } else if (--body.wakeUp == 0) {
        // A wakeUp of 2 drops to 1 this turn, and the body rises on the next. Claiming the cell
        // keeps a second body lying there from rising too.
        body.isWakeUp = true;
        enemiesToMove.emplace_back(body.Object());
        cell = body;
    }
}

void ActionManager::MoveOrAttack(Zombie_actions& enemy)
{
    enemy.isActiveInWave = true;
    if (enemy.futurePos != engine::Vec2(enemy.sidewaysPos, enemy.currentPos) && !enemy.trappedBy) {
        enemy.ShowIcon(StatusIcon::lostSight, false);
        enemy.isWalk = true;
        enemy.hasMoved = true;
        enemiesToMove.emplace_back(enemy.Object());
    } else if (CanAttack(enemy)) {
        enemy.isAttack = true;
        enemiesToMove.emplace_back(enemy.Object());
    } else {
        // A fallen member without a disguise still counts as seen.
        enemy.ShowIcon(StatusIcon::lostSight, std::ranges::all_of(Members(), &Hero_actions::IsDisguised));
    }
}

/// The bar of an enemy behind a taller one would hang in that one's face.
void ActionManager::ShowHealthBarUnlessCovered(const Zombie_actions& enemy) const
{
    // Occupant finds nobody beyond the front row, so an enemy planned there always shows its bar.
    const Zombie_actions* ahead =
        Occupant(engine::RoundToInt(enemy.futurePos.x), engine::RoundToInt(enemy.futurePos.y) + 1);
    enemy.healthBarObject->SetActive(!ahead || ahead->aimPosGroup <= enemy.aimPosGroup);
}

void ActionManager::UpdateAllPositions()
{
    enemyAtPosition = {};
    for (Zombie_actions* enemy : units::LivingEnemies()) {
        // Rows count from 1, so a futurePos.y of 0 means there is no plan and the present cell is
        // used.
        const bool hasPlan = enemy->futurePos.y != 0;
        const engine::Vec2 cell = hasPlan ? enemy->futurePos : engine::Vec2(enemy->sidewaysPos, enemy->currentPos);
        EnemyAt(cell.x, cell.y) = enemy;
    }
}

Zombie_actions* ActionManager::Occupant(int lane, int row) const
{
    return field::IsLane(lane) && field::IsRow(row) ? enemyAtPosition.at(row - 1).at(lane).Get() : nullptr;
}

// Unlike Occupant, this returns a slot that can be written, and it throws for a cell outside the
// field. Row 2, lane 1 is [1][1].
engine::Ref<Zombie_actions>& ActionManager::EnemyAt(float lane, float row)
{
    return enemyAtPosition.at(engine::RoundToInt(row) - 1).at(engine::RoundToInt(lane));
}

} // namespace game
