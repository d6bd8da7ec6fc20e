/*
 * Switches on the ActionManager's missionEnd object when this component is activated.
 */
#include "battle/flow/AmmoCrateLoot.h"

#include "battle/flow/ActionManager.h"

namespace game {

void AmmoCrateLoot::OnActivate()
{
    ActionManager::Instance->missionEnd->SetActive(true);
}

} // namespace game
