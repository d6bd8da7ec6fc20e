/*
 * Brings waiting enemies onto the field and handles the traps lying on it. CheckZombieToActivate
 * gives waiting enemies a random free entry cell until the field is full. PlaceEntering writes
 * each choice into enemyAtPosition at once, so the next enemy in the same call cannot draw the
 * same cell. Those placed join enemiesToMove and are switched on together at the end. The trap
 * checks share one list, read afresh from ActionPoolHolder on each call.
 */
#include "battle/flow/ActionManager.h"

#include "battle/flow/EntryStyles.h"
#include "battle/flow/Field.h"
#include "battle/units/Battlefield.h"
#include "battle/units/EnemySetup.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Trigger_trap.h"
#include "battle/units/Zombie_actions.h"
#include "core/DefaultGameValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

constexpr int kTrapBaseDamage = 25;
constexpr int kCrawlerAimGroup = 1;

EntryBuild BuildOf(const Zombie_actions& enemy)
{
    return EntryBuildOf(static_cast<EnemyClassName>(enemy.classType));
}

bool IsUrban(LocationTypeName location)
{
    using enum LocationTypeName;
    return location == barracks || location == industry || location == town;
}

} // namespace

void ActionManager::CheckZombieToActivate()
{
    std::vector<ObjectRef> entering;
    for (const ObjectRef& waiting : enemiesToActivate) {
        // enemiesActive is not raised in this loop, so those already placed by this call are
        // added: 4 active and 2 entering count as 6.
        if (enemiesActive + std::ssize(entering) >= field::kMostEnemies) {
            break;
        }
        auto& enemy = waiting->Get<Zombie_actions>();
        if (const std::vector<int> cells = FreeEntryCells(enemy); !cells.empty()) {
            PlaceEntering(enemy, engine::RandomItem(cells));
            entering.push_back(waiting);
        }
    }
    // The waiting list is trimmed only now, since erasing from it inside the loop above would
    // invalidate that loop's iterators.
    for (const ObjectRef& enemy : entering) {
        std::erase(enemiesToActivate, enemy);
        enemy->SetActive(true);
    }
    if (!entering.empty()) {
        SoundAlert();
    }
}

/// Big animals come in by the back row only, but for a laboratory's last wave.
std::vector<int> ActionManager::FreeEntryCells(const Zombie_actions& enemy) const
{
    const bool bothRows = BuildOf(enemy) != EntryBuild::OtherAnimal || (Values().inLab && IsLastWave());
    std::vector<int> cells(bothRows ? field::kEntryCells : field::kLanes);
    std::iota(cells.begin(), cells.end(), 0);

    for (const Zombie_actions* other : Enemies()) {
        if ((other->Object().IsActive() || other->isActiveInWave) && !other->isDead) {
            // An enemy short of row 1 is counted on row 1: a currentPos of 0 is raised to 1.
            std::erase(cells, field::EntryCell(other->sidewaysPos, std::max(engine::RoundToInt(other->currentPos), 1)));
        }
    }
    // Cells that others plan to enter are closed too, even if nobody stands there yet.
    std::erase_if(cells, [this](int cell) { return Occupant(field::LaneOfCell(cell), field::RowOfCell(cell)); });
    return cells;
}

void ActionManager::PlaceEntering(Zombie_actions& enemy, int cell)
{
    const EntryPlace place{field::LaneOfCell(cell), field::RowOfCell(cell), Values().inLab,
                           IsUrban(missionDetails->locationType), IsLastWave()};
    enemy.sidewaysPos = place.lane;
    enemy.currentPos = static_cast<float>(place.row);
    // Lane and row are set before this call, and the lines below read futurePos rather than place.
    enemy.StayInCell();
    enemy.Object().SetLocalPosition(field::CellPosition(enemy.futurePos.x, enemy.futurePos.y, currentWave));
    EnemyAt(enemy.futurePos.x, enemy.futurePos.y) = enemy;

    enemy.isEntering = engine::RandomItem(EntryStyles(BuildOf(enemy), place));
    // Comes before the health bar is decided, because ShowHealthBarUnlessCovered compares aim
    // groups.
    if (enemy.isEntering == EnteringType::crawl && BuildOf(enemy) == EntryBuild::PlainZombie) {
        enemy.aimPosGroup = kCrawlerAimGroup;
    }
    ShowHealthBarUnlessCovered(enemy);
    enemy.isActiveInWave = true;
    enemiesToMove.emplace_back(enemy.Object());
}

void ActionManager::SoundAlert()
{
    if (const std::vector<Hero_actions*> living = units::LivingMembers(); !living.empty()) {
        const int call = zombie_sound::kFirstAlert + engine::RandomInt(0, zombie_sound::kAlertCount);
        units::PlayOnce(*living.front()->audioData, EnemySetup::Instance->zombieSounds.at(call));
    }
}

std::vector<Trigger_trap*> ActionManager::Traps() const
{
    std::vector<Trigger_trap*> traps;
    for (const engine::SceneObject* object : ActionPoolHolder->Children()) {
        if (object->IsActive() && object->Tag() == "trap") {
            traps.push_back(&object->Get<Trigger_trap>());
        }
    }
    return traps;
}

void ActionManager::CheckTraps(Zombie_actions& enemyScript, bool checkForCharge) const
{
    for (const Trigger_trap* trap : Traps()) {
        if (trap->sidewaysPos != enemyScript.sidewaysPos) {
            continue;
        }
        // A charge ends at a trap further ahead: from row 1 with a trap on row 3, futurePos.y
        // becomes 3. The caller has to set its own goal before this call, or it would overwrite
        // the trap's row.
        if (checkForCharge && trap->currentPos > enemyScript.currentPos) {
            enemyScript.futurePos.y = trap->currentPos;
        } else if (!checkForCharge && trap->currentPos == enemyScript.currentPos) {
            trap->TriggerTrap(enemyScript.trapX);
            enemyScript.trappedBy = trap->Object();
            enemyScript.wakeUp = 0;
            // At level 10 this is 10 + 25 = 35 damage. With trappedBy set, CanRise refuses the
            // body if the hit kills.
            enemyScript.TakeDamage(static_cast<float>(Values().playerLevel + kTrapBaseDamage), DamagedBy::Trap);
        }
    }
}

bool ActionManager::CheckForExistingTrap(int x, float y) const
{
    return std::ranges::any_of(
        Traps(), [&](const Trigger_trap* trap) { return trap->sidewaysPos == x && trap->currentPos == y; });
}

void ActionManager::ClearEnemy() const
{
    for (Zombie_actions* enemy : Enemies()) {
        if (!enemy->isDead) {
            enemy->dexterity = 1;
            // Health below startHealth also makes an unflashed enemy count as provoked, so the
            // next plan may give it a special attack or a charge.
            enemy->health = 1;
        }
    }
}

} // namespace game
