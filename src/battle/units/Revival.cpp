/*
 * Returns a fallen squad member to the fight by bringing the battle's copy of the hero, the roster
 * and the board back into step. Both refusals come before anything is changed, so a false result
 * leaves the records as they were.
 */
#include "battle/units/Revival.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"

namespace game {

bool ReviveSlot(int slot)
{
    SquadHero& inBattle = *Squad().playerSquad.at(slot);
    if (!inBattle.IsInSquad()) {
        return false;
    }
    SquadHero& hero = *Values().FindHero(inBattle.rosterID);
    if (Values().inLab && !hero.medBay.empty()) {
        return false;
    }
    hero.medBay.clear();
    Squad().squadClasses.at(slot) = inBattle.classType;

    Hero_actions& member = *ActionManager::Instance->squadMemberScript.at(slot);
    member.Revive();
    // Copied after Revive, which sets the member's health. The board's counter on the next line is
    // indexed by class, not by slot.
    inBattle.health = member.health;
    PuzzleManager::Instance->needRevive.at(inBattle.classType) = 0;
    return true;
}

} // namespace game
