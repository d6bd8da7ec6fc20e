/*
 * Pulses while it is active and, on a tap, uses the selected item on its own member or, for a
 * trap, through the member nearest to the cell. Deactivating empties the member list, so a trap
 * button needs a new one before it is shown again.
 */
#include "heroes/SquadButtonIcon.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/DummyPos.h"
#include "battle/units/Hero_actions.h"
#include "heroes/InventoryMenu.h"
#include "heroes/TrapCells.h"

#include <algorithm>

namespace game {

void SquadButtonIcon::OnCreate()
{
    restSize_ = Object().LocalScale();
}

void SquadButtonIcon::OnActivate()
{
    pulse_ = engine::Tween(Object(), scaleSpeed).Scale({restSize_ * scaleSize, 1}).PingPong(repeater);
}

void SquadButtonIcon::OnDeactivate()
{
    // The tween goes first, or it could change the scale again after the reset.
    pulse_.Remove();
    Object().SetLocalScale({restSize_, 1});
    squadMembers.clear();
}

void SquadButtonIcon::TapButton()
{
    ActionManager::Instance->InventoryActionStarted();
    if (trapButton) {
        SendNearestMember();
    } else {
        inventoryMenuScript->ItemUsed(*squadMemberScript);
    }
}

void SquadButtonIcon::SendNearestMember() const
{
    const ActionManager& battle = *ActionManager::Instance;
    const engine::Vec3 cell = MarkCell(sidewaysPos, currentPos);
    auto& marker = battle.dummyPos->Get<DummyPos>();
    marker.sidewaysPos = sidewaysPos;
    marker.currentPos = currentPos;

    // The list must not be empty here, as the result is dereferenced. At equal distance the
    // earlier entry wins.
    const int nearest = *std::ranges::min_element(squadMembers, {}, [&](int slot) {
        return glm::distance(battle.squadMemberScript.at(slot)->Object().Position(), cell);
    });
    battle.inventoryMenu->Get<InventoryMenu>().ItemUsed(*battle.squadMemberScript.at(nearest));
}

} // namespace game
