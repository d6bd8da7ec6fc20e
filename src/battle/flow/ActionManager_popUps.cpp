/*
 * Opens and closes the skill card, closes the tile pop-ups, and locks the inventory while one of
 * its actions plays. These steps run through PuzzleManager's state, with oldState holding the one
 * to return to when a card or tile pop-up closes. Opening a card also locks the inventory button,
 * so closing it has to undo both.
 */
#include "battle/flow/ActionManager.h"

#include "base/Supplies.h"
#include "battle/flow/SkillPopUpScript.h"
#include "battle/units/Hero_actions.h"
#include "board/PuzzleManager.h"
#include "board/StatBarParts.h"
#include "core/DefaultGameValues.h"
#include "core/Sound.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "heroes/InventoryMenu.h"

#include <algorithm>
#include <array>

namespace game {

void ActionManager::ShowPopUp(int barNum)
{
    PuzzleManager& board = *PuzzleManager::Instance;
    PlaySound(Sound::Click);
    // Switching cards must not store SkillPopUp as oldState, or closing the card would restore
    // that state instead of the board's.
    if (board.state != GameState::SkillPopUp && board.state != GameState::OptionsMenu) {
        oldState = board.state;
    }
    if (CloseTilePopUps()) {
        return;
    }
    const bool isOpen = skillPopUp->IsActive();
    // With slot 1 open, 1 or -1 closes the card and 2 switches to slot 2. With no card open, -1
    // opens nothing.
    if (barNum >= 0 && (!isOpen || barNum != oldBar)) {
        OpenSkillCard(barNum);
    } else if (isOpen) {
        CloseSkillCard();
    }
}

bool ActionManager::CloseTilePopUps() const
{
    const std::array popUps{grenadeTilePopUp, mortarTilePopUp, reviveTilePopUp, overheatTilePopUp, infectedTilePopUp};
    // Without this test, a call with nothing to close would still reset the state and the time
    // scale.
    if (std::ranges::none_of(popUps, [](const ObjectRef& popUp) { return popUp->IsActive(); })) {
        return false;
    }
    for (const ObjectRef& popUp : popUps) {
        popUp->SetActive(false);
    }
    PuzzleManager::Instance->groupOpen = nullptr;
    PuzzleManager::Instance->state = oldState;
    engine::SetTimeScale(Values().gameSpeed);
    return true;
}

void ActionManager::OpenSkillCard(int barNum)
{
    PuzzleManager::Instance->state = GameState::SkillPopUp;
    LockInventoryButton(true);
    // The card is off while hero and slot are exchanged, so a direct switch between slots also
    // goes through a fresh activation.
    skillPopUp->SetActive(false);
    skillPopUpScript->missionHeroScript = squadMemberScript.at(barNum);
    skillPopUpScript->barNum = barNum;
    oldBar = barNum;
    skillPopUp->SetActive(true);
}

void ActionManager::CloseSkillCard() const
{
    LockInventoryButton(false);
    PuzzleManager::Instance->state = oldState;
    skillPopUp->SetActive(false);
}

void ActionManager::InventoryActionStarted() const
{
    PuzzleManager::Instance->state = GameState::InventoryAnime;
    LockInventory(true);
}

// Each report starts its own wait. The first to end turns InventoryAnime into InventoryMenu, and a
// second one that finds the state changed does nothing.
void ActionManager::InventoryActionFinished()
{
    StartRoutine(Waited());
}

engine::Routine ActionManager::Waited()
{
    constexpr float kAfterActionSeconds = 1;

    co_await engine::Seconds(kAfterActionSeconds);
    // A skill that was under way reports its end too, and the inventory may have been closed since the first report.
    if (GameState& state = PuzzleManager::Instance->state; state == GameState::InventoryAnime) {
        state = GameState::InventoryMenu;
        LockInventory(false);
    }
}

void ActionManager::LockInventory(bool locked) const
{
    inventoryMenu->Get<InventoryMenu>().ShowBusy(locked);
    LockInventoryButton(locked);
}

void ActionManager::LockInventoryButton(bool locked) const
{
    inventoryButton->Get<engine::Button>().SetInteractable(!locked);
}

void ActionManager::TileDimmer(float dim)
{
    PuzzleManager::Instance->TileDimmer(dim, stat_bar::kFrameAlpha);
}

void ActionManager::ShowSupplies(engine::SceneObject& popup)
{
    popup.SetActive(false);
    popupActive = nullptr;
    // The view is derived from the pop-up object's name, so renaming that object can change what
    // the shop shows.
    suppliesMenu->Get<Supplies>().viewChoice = Supplies::ViewFor(popup.Name());
    suppliesMenu->SetActive(true);
}

} // namespace game
