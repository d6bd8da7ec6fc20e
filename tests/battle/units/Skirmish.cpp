/*
 * Starts the mission scene and then takes the battle out of its own hands: once the run-in is
 * over, the battle script is disabled and the field emptied, so that tests decide who stands
 * where. Place and Enter share Create and differ in the entering style set before activation. Fire
 * and Attack start an action and return when it has finished.
 */
#include "battle/units/Skirmish.h"

#include "battle/units/EnemySetup.h"
#include "engine/animation/Animator.h"

#include <algorithm>

namespace game {

using units::Battle;

namespace {

// Allows for a whole burst or attack, where the tests pass 3 for a single hit.
constexpr float kPatience = 20;

Zombie_actions& Create(EnemyClassName kind, int lane, int row, float health)
{
    Zombie_actions& enemy =
        EnemySetup::Instance->CreateNewEnemy(Battle().EnemyHolder->ChildCount(), static_cast<int>(kind), -1, -1, false);
    // Empties the activation queue, since Place and Enter activate the enemy themselves.
    Battle().enemiesToActivate.clear();
    enemy.startHealth = health;
    enemy.dexterity = 0;
    enemy.sidewaysPos = lane;
    enemy.currentPos = static_cast<float>(row);
    enemy.StayInCell();
    enemy.Object().SetLocalPosition(field::CellPosition(enemy.futurePos.x, enemy.futurePos.y, 0));
    // Rows count from 1 and the table from 0, so row 4 is stored at index 3.
    Battle().enemyAtPosition.at(row - 1).at(lane) = enemy;
    return enemy;
}

} // namespace

Skirmish::Skirmish(int fps, const std::function<void()>& adjust, glm::ivec2 window)
    : player({.size = window, .fps = fps})
{
    player.StartIn("MissionScene", 1, adjust);
    player.Until([] { return Battle().missionStarted; }, "the squad's run-in");
    Battle().SetEnabled(false);
    ClearField();
}

void Skirmish::ClearField()
{
    Battle().EnemyHolder->DestroyChildren();
    PuzzleManager::Instance->healthBar_UICanvas->DestroyChildren();
    Battle().enemiesToActivate.clear();
    Battle().enemiesAlive = Battle().enemiesActive = 0;
    player.Step();
}

Zombie_actions& Skirmish::Place(EnemyClassName kind, int lane, int row, float health)
{
    Zombie_actions& enemy = Create(kind, lane, row, health);
    enemy.Object().SetActive(true);
    return enemy;
}

Zombie_actions& Skirmish::Enter(EnemyClassName kind, int lane, int row, EnteringType style)
{
    Zombie_actions& enemy = Create(kind, lane, row, kTough);
    enemy.isEntering = style;
    enemy.Object().SetActive(true);
    return enemy;
}

int Skirmish::Showing(std::string_view tag)
{
    return static_cast<int>(std::ranges::count_if(Battle().ActionPoolHolder->Children(), [tag](const auto* effect) {
        return effect->IsActive() && effect->Tag() == tag;
    }));
}

void Skirmish::Arm(int slot, int weapon)
{
    Hero_actions& member = Member(slot);
    // The old weapon goes, so references to it must not be used after arming.
    member.weaponScript->Object().Destroy();
    member.weaponScript = Squad().heroWeapons.at(weapon).Copy(member.weaponContainerR).Get<ShootScript>();
    member.animator->SetController(member.weaponScript->animeController);
    member.UpdateTarget();
}

void Skirmish::SquadTurn()
{
    PuzzleManager::Instance->state = GameState::PlayerTurn;
    // One step lets the action begin; otherwise a squad still idle would count as done at once.
    player.Step();
    const auto isDone = [](const Hero_actions* member) {
        return member->isReady && !member->isThrowing && !member->skillActivated && member->animator->IsInState("idle");
    };
    player.Until([&] { return std::ranges::all_of(units::LivingMembers(), isDone); }, "a ready squad", kPatience);
    PuzzleManager::Instance->state = GameState::None;
}

void Skirmish::Fire(int slot, float shots)
{
    Member(slot).fireTime = shots;
    SquadTurn();
}

void Skirmish::Await(const Zombie_actions& enemy)
{
    player.Until([&] { return enemy.isReady; }, enemy.enemyName + " to be ready", kPatience);
}

void Skirmish::Attack(Zombie_actions& enemy)
{
    // Cleared first, or Await would take the earlier readiness for the end of the attack.
    enemy.isReady = false;
    enemy.isAttack = true;
    Await(enemy);
}

} // namespace game
