/*
 * Chooses a cell and a target for each enemy that can act, through futurePos and currentHero. Each
 * is tested against what the others have planned so far. A front-row enemy looks for a hero within
 * one lane; one further back tries a special attack, then a step or charge straight ahead. Whoever
 * finds nothing is planned again after the rest, with a search across the lanes. The
 * currentStomper, currentScreamer and currentSpitter claims must be empty when planning starts, or
 * nobody else can make them.
 */
#include "battle/flow/ActionManager.h"

#include "battle/flow/Dice.h"
#include "battle/flow/Field.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Zombie_actions.h"
#include "core/EnemyClassName.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kMostJackalCalls = 3;
constexpr int kMostLanesSearched = 10;

int RowOf(const Zombie_actions& enemy)
{
    return engine::RoundToInt(enemy.currentPos);
}

bool Plans(const Zombie_actions& enemy, int lane, int row)
{
    return enemy.futurePos == engine::Vec2(lane, row);
}

/// Special attacks and charges are the answer to being hurt, unless a flashbang has put an end to them.
bool IsProvoked(const Zombie_actions& enemy)
{
    return enemy.health < enemy.startHealth && !enemy.isFlashed;
}

/// The trapped and the giant animals never leave their cell.
bool IsRooted(const Zombie_actions& enemy)
{
    return enemy.trappedBy || (enemy.IsAnimal() && enemy.IsBoss());
}

int StepToward(int from, int to)
{
    return from + std::clamp(to - from, -1, 1);
}

} // namespace

/// The front rows plan first. Those who can neither act nor go straight ahead look for another lane afterwards.
void ActionManager::GetFuturePos()
{
    std::vector<Zombie_actions*> enemies = Enemies();
    // Planning from the front lets a column advance: once the enemy on row 2 has planned row 3, it
    // no longer blocks row 2 for the one on row 1. In the opposite order its old plan would still
    // hold that cell.
    std::ranges::stable_sort(enemies, std::greater(), &Zombie_actions::currentPos);

    std::vector<Zombie_actions*> undecided;
    for (Zombie_actions* enemy : enemies) {
        enemy->hasMoved = false;
        if (!enemy->Object().IsActive() || enemy->isDead || enemy->isStunned != 0) {
            continue;
        }
        // A spitter keeps its earlier target; the others start without one, so a target they hold
        // afterwards comes from this plan.
        if (!enemy->isSpitter) {
            enemy->currentHero = nullptr;
            enemy->currentHeroScript = nullptr;
        }
        const bool planned =
            RowOf(*enemy) == field::kFrontRow ? PlanMelee(*enemy) : PlanSpecialAttack(*enemy) || PlanAdvance(*enemy);
        if (!planned) {
            undecided.push_back(enemy);
        }
    }
    for (Zombie_actions* enemy : undecided) {
        // The fallback comes first, since the search can return without writing futurePos.
        enemy->StayInCell();
        if (!IsRooted(*enemy)) {
            PlanLaneSearch(*enemy);
        }
    }
}

/// One enemy a turn may scream, one spit and one stomp. One that has two talents tosses a coin.
bool ActionManager::PlanSpecialAttack(Zombie_actions& enemy)
{
    if (!IsProvoked(enemy)) {
        return false;
    }
    const bool packIsFull = enemy.Is(EnemyClassName::zombieJackal) && jackalsSpawned >= kMostJackalCalls;
    const bool mayScream = enemy.isScreamer && !currentScreamer && !packIsFull;
    const bool maySpit = enemy.isSpitter && !currentSpitter && !enemy.trappedBy;
    const bool mayStomp = enemy.isStomper && !currentStomper && !enemy.trappedBy;

    // A stomper that could also scream or spit tosses first. If it loses, it may stomp, though a
    // charger tosses again for that. Losing both leaves it to PlanAdvance, where it may charge.
    if ((mayScream || maySpit) && (!enemy.isStomper || Coin())) {
        (enemy.isScreamer ? currentScreamer : currentSpitter) = enemy.Object();
    } else if (mayStomp && (!enemy.isCharger || Coin())) {
        currentStomper = enemy.Object();
    } else {
        return false;
    }
    enemy.StayInCell();
    return true;
}

bool ActionManager::PlanAdvance(Zombie_actions& enemy)
{
    const int lane = enemy.sidewaysPos;
    const int nextRow = RowOf(enemy) + 1;
    const bool seesHero = IsHeroVisible(lane - 1) || IsHeroVisible(lane) || IsHeroVisible(lane + 1);
    if (IsRooted(enemy) || !seesHero || CheckZombieInfront(enemy.Object(), nextRow, false)) {
        return false;
    }
    enemy.futurePos = engine::Vec2(lane, nextRow);
    // A hero in a neighbouring lane is enough to advance, but only one straight ahead becomes the
    // target.
    Target(enemy, lane);

    const bool charges = enemy.isCharger && IsProvoked(enemy) && RowOf(enemy) <= field::kEntryRows &&
                         !CheckZombieInfront(enemy.Object(), nextRow, true) &&
                         !CheckZombieFuturePos(enemy.Object(), lane, field::kFrontRow);
    if (charges) {
        enemy.futurePos.y = field::kFrontRow;
        // Has to follow the line above, because a trap on the way pulls futurePos.y back to its
        // own row.
        CheckTraps(enemy, true);
        enemy.BreakIntoRun();
    }
    return true;
}

bool ActionManager::PlanMelee(Zombie_actions& enemy) const
{
    const int lane = enemy.sidewaysPos;
    if (!Target(enemy, lane) && !Target(enemy, lane + 1) && !Target(enemy, lane - 1)) {
        return false;
    }
    enemy.StayInCell();
    return true;
}

/// Looks along the squad, first to one side and then to the other, for a hero toward whom a step is free.
void ActionManager::PlanLaneSearch(Zombie_actions& enemy) const
{
    const int home = enemy.sidewaysPos;
    const int row = std::min(RowOf(enemy) + 1, field::kFrontRow);
    int lane = home;
    int direction = 0;
    // If the last lane were 3, a start in lane 1 going down first would try 1, 0, 2, 3, then 0, 2,
    // 3 again until the cap of ten ends the loop. A start at an edge ends at the opposite edge.
    for (int searched = 0; searched < kMostLanesSearched; ++searched) {
        const int step = StepToward(home, lane);
        // The step goes one lane toward the hero: home 1 and a hero in lane 3 give lane 2. Target
        // runs first, so currentHero can stay set even when no step is free.
        if (Target(enemy, lane) && !CheckZombieFuturePos(enemy.Object(), step, row)) {
            enemy.futurePos = engine::Vec2(step, row);
            return;
        }
        if (lane == 0 || lane == field::kLastLane) {
            if (home == field::kLastLane - lane) {
                return;
            }
            direction = lane == 0 ? 1 : -1;
            lane = home;
        } else if (direction == 0) {
            direction = FirstSearchDirection(home);
        }
        lane += direction;
    }
}

// Beside an edge, a hero seen in the edge lane or the enemy's own sends the search to that edge
// first; otherwise a coin decides. Only the order depends on this, as the search turns round at
// the edge.
int ActionManager::FirstSearchDirection(int lane) const
{
    if (lane == 1 && (IsHeroVisible(0) || IsHeroVisible(lane))) {
        return -1;
    }
    if (lane == field::kLastLane - 1 && (IsHeroVisible(field::kLastLane) || IsHeroVisible(lane))) {
        return 1;
    }
    return Coin() ? -1 : 1;
}

// A lane outside the field counts as empty, so callers may ask for lane - 1 and lane + 1 without a
// check.
bool ActionManager::IsHeroVisible(int lane) const
{
    if (!field::IsLane(lane)) {
        return false;
    }
    const auto& member = squadMemberScript.at(lane);
    return member && !member->isDead && !member->IsDisguised();
}

bool ActionManager::Target(Zombie_actions& enemy, int lane) const
{
    if (!IsHeroVisible(lane)) {
        return false;
    }
    enemy.currentHero = squadMemberScript.at(lane)->Object();
    return true;
}

// Slots double as lanes: an undisguised hero in slot 2 is in range of enemies in lanes 1 to 3.
bool ActionManager::CheckHeroInRange(const engine::SceneObject& enemyToCheck, const engine::SceneObject& heroToCheck)
{
    const auto& hero = heroToCheck.Get<Hero_actions>();
    return std::abs(hero.squadNumber - enemyToCheck.Get<Zombie_actions>().sidewaysPos) <= 1 && !hero.IsDisguised();
}

bool ActionManager::CheckZombieInfront(const engine::SceneObject& enemyToCheck, int futureY, bool chargeCheck) const
{
    const auto& enemy = enemyToCheck.Get<Zombie_actions>();
    const int lane = enemy.sidewaysPos;
    const int row = RowOf(enemy);
    for (const Zombie_actions* other : Enemies()) {
        // Any flashed enemy ends the test for a charge, for all that come after it.
        chargeCheck = chargeCheck && !other->isFlashed;
        if (other == &enemy || !other->Object().IsActive() || other->isDead) {
            continue;
        }
        // An enemy on the front row closes its lane to those behind it, however far back they are.
        const bool holdsLane = other->sidewaysPos == lane && RowOf(*other) == field::kFrontRow;
        if (holdsLane || Plans(*other, lane, row + 1) || Plans(*other, lane, futureY) ||
            (chargeCheck && Plans(*other, lane, row + 2))) {
            return true;
        }
    }
    return false;
}

bool ActionManager::CheckZombieFuturePos(const engine::SceneObject& enemyToCheck, int xPos, int yPos) const
{
    return std::ranges::any_of(Enemies(), [&](const Zombie_actions* other) {
        // Bodies that may still rise hold their cell here, whereas CheckZombieInfront ignores
        // them.
        const bool counts =
            &other->Object() != &enemyToCheck && other->Object().IsActive() && (!other->isDead || other->wakeUp >= 1);
        return counts && ((other->sidewaysPos == xPos && RowOf(*other) == yPos) || Plans(*other, xPos, yPos));
    });
}

} // namespace game
