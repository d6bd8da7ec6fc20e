#pragma once

#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"

#include <vector>

namespace game {

/// Those who take the orders of that class's tiles, in slot order.
inline std::vector<Hero_actions*> LivingMembersOf(int heroClass)
{
    const ActionManager& battle = *ActionManager::Instance;
    std::vector<Hero_actions*> living;
    for (const int slot : battle.tileSquadMembers.at(heroClass)) {
        if (Hero_actions& member = *battle.squadMemberScript.at(slot); !member.isDead) {
            living.push_back(&member);
        }
    }
    return living;
}

/// Acting earns experience, and costs the stamina that an idle move would have brought.
inline void RewardAction(Hero_actions& member, int xp)
{
    member.addedStamina = true;
    member.xp += xp;
}

} // namespace game
