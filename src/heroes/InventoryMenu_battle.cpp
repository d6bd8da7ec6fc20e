/*
 * Handles the item screen during a battle, from sliding in over the board to spending an item.
 * Opening parks the board in the InventoryMenu state and remembers the former state and position,
 * which closing puts back. A tap on a loaded slot selects it and offers buttons for the members or
 * trap cells that it suits. The selection fields then tell ItemUsed which slot to empty and which
 * item to apply. DropOffer withdraws the current offer and is shared by selecting, using and
 * closing.
 */
#include "heroes/InventoryMenu.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "heroes/GearPanel.h"
#include "heroes/ItemEffects.h"
#include "heroes/Items.h"
#include "heroes/SquadButtonIcon.h"
#include "heroes/TrapCells.h"

namespace game {

namespace {

void TurnOffButtonIcons()
{
    const ActionManager& battle = *ActionManager::Instance;
    for (engine::SceneObject* button : battle.UseButtonHolder->Children()) {
        // The holder's children are filtered by tag, so only trap buttons go off in this loop; the
        // member buttons follow from their own array.
        if (button->Tag() == SquadButtonIcon::kTrapTag) {
            button->SetActive(false);
        }
    }
    for (const auto& button : battle.squadUseButtons) {
        button->SetActive(false);
    }
}

/// These two return the hint that goes with what they offer.
Line OfferMembers(LootType type, int id)
{
    const ActionManager& battle = *ActionManager::Instance;
    Line hint = Line::HintCannotUse;
    for (int slot = 0; slot < kSquadSize; ++slot) {
        const engine::Ref<Hero_actions>& member = battle.squadMemberScript.at(slot);
        // A squad slot may be empty, so the member is tested before it is used. One fitting member
        // is enough to change the hint.
        if (member && battle.statBars.at(slot)->IsSwitchedOn() && CanUseItem(type, id, *member)) {
            battle.squadUseButtons.at(slot)->SetActive(true);
            hint = Line::HintUseItem;
        }
    }
    return hint;
}

Line OfferTrapCells()
{
    const std::vector<TrapLocation> cells = FindTrapCells();
    CreateTrapButtons(cells);
    return cells.empty() ? Line::HintCannotUse : Line::HintPlaceTrap;
}

void Announce(const Hero_actions& member, const std::string& item)
{
    PlaySound(Sound::Accept);
    engine::Label& banner = *PuzzleManager::Instance->SkillText;
    // Switching the banner off and on activates it afresh even when an earlier message is still
    // showing.
    banner.Object().SetActive(false);
    // The hero's name is escaped so that markup characters in it appear as plain text.
    ShowText(banner, engine::EscapeRichText(member.heroName) + " " + item, TextStyle::Outlined);
    banner.Object().SetActive(true);
}

} // namespace

void InventoryMenu::OpenInBattle()
{
    constexpr engine::Vec3 kOverTheBoard{0, -720, 0};
    constexpr float kSlideSeconds = 0.25f;

    PuzzleManager& board = *PuzzleManager::Instance;
    usedItem_ = false;
    oldState_ = std::exchange(board.state, GameState::InventoryMenu);
    // Has to be read before the tween starts, since it is where CloseInBattle puts the screen
    // back.
    hiddenPosition_ = Object().LocalPosition();
    slide_ = engine::Tween(Object(), kSlideSeconds).MoveLocal(kOverTheBoard).Easing(engine::Ease::QuadOut);

    itemPopUp->SetActive(false);
    ActionManager::Instance->skillPopUp->SetActive(false);
    if (board.groupOpen && board.groupOpen != &Object()) {
        // The board's reference is cleared before the other group is switched off, so code run by
        // that closing finds no open group.
        std::exchange(board.groupOpen, nullptr)->SetActive(false);
    }

    CombatItemsSetup();
    // Three cases: without usable slots only the advice on getting them shows; with slots but
    // nothing loaded the hint says so; otherwise it tells how to use an item.
    const bool anyUsable = UsableSlots(equip.type) + UsableSlots(pack.type) > 0;
    const bool anyLoaded = LoadedSlots(equip.type) + LoadedSlots(pack.type) > 0;
    slotText->Object().SetActive(!anyUsable);
    useText->Object().SetActive(anyUsable);
    ShowText(*useText, anyLoaded ? Line::HintUseItem : Line::HintNothingLoaded, TextStyle::Outlined);
}

void InventoryMenu::CloseInBattle()
{
    // Player data is stored once on closing, however many items were used, and not at all when
    // none was.
    if (usedItem_) {
        Values().SetPlayerData();
    }
    PuzzleManager& board = *PuzzleManager::Instance;
    board.state = oldState_;
    if (board.groupOpen == &Object()) {
        board.groupOpen = nullptr;
    }
    // DropOffer needs selectedItem_ to tint the slot back, so the selection is cleared after it.
    DropOffer();
    selectedItem_ = nullptr;
    // A slide still running would go on moving the screen, so it is removed before the position is
    // reset.
    slide_.Remove();
    Object().SetLocalPosition(hiddenPosition_);
}

void InventoryMenu::DropOffer() const
{
    TurnOffButtonIcons();
    itemPopUp->SetActive(false);
    // The selection itself is kept, because SelectSlot compares it with the tapped button right
    // after this call.
    if (selectedItem_) {
        selectedItem_->Get<engine::Image>().SetColor(kIdleTint);
    }
}

void InventoryMenu::SelectSlot(const Shelf& shelf, int slot)
{
    if (PuzzleManager::Instance->state != GameState::InventoryMenu) {
        return;
    }
    DropOffer();
    engine::SceneObject& button = shelf.slots->Child(slot);
    // A second tap on the selected slot only takes the selection back; the offer is already gone
    // by then.
    if (selectedItem_ == &button) {
        selectedItem_ = nullptr;
        return;
    }
    selectedItem_ = button;
    selectedType_ = shelf.type;
    selectedSlot_ = slot;
    button.Get<engine::Image>().SetColor(engine::kWhite);

    const int id = Loadout(shelf.type).at(slot);
    ShowText(*itemDescription, "<b>" + ItemName(shelf.type, id) + "</b><br>" + ItemDescription(shelf.type, id));
    itemPopUp->SetActive(true);

    // A trap is placed on a cell, so it gets cell buttons where other items get member buttons.
    const bool isTrap = shelf.type == LootType::packitem && static_cast<PackItem>(id) == PackItem::ZombieTrap;
    ShowText(*useText, isTrap ? OfferTrapCells() : OfferMembers(shelf.type, id), TextStyle::Outlined);
}

void InventoryMenu::ItemUsed(Hero_actions& member)
{
    DropOffer();
    // The stock is left alone, since LoadItem took the unit out of it before the mission. The id
    // must be saved here because the slot no longer holds it when ApplyItem and ItemName need it.
    const int id = std::exchange(Loadout(selectedType_).at(selectedSlot_), kEmptySlot);
    ShowSlot(ShelfOf(selectedType_), selectedSlot_);
    // Makes CloseInBattle store the player data.
    usedItem_ = true;
    ApplyItem(selectedType_, id, member);
    Announce(member, ItemName(selectedType_, id));
}

void InventoryMenu::ShowBusy(bool busy) const
{
    constexpr float kBusyAlpha = 0.5f;
    for (const Shelf* shelf : {&equip, &pack}) {
        shelf->slots->Get<engine::UiGroup>().SetAlpha(busy ? kBusyAlpha : 1);
    }
    closeButton->Get<engine::Button>().SetInteractable(!busy);
}

} // namespace game
