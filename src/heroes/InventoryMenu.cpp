/*
 * Runs the item screen in the base and before a mission, and routes it to the battle code when a
 * mission is on. Activation fills the slots and lists that the current scene needs. A unit is held
 * either in the stock or in a loadout slot: LoadItem and UnloadSlot move it between the two and
 * then redraw the entry, the slot and the counter. Both kinds of item go through the same methods,
 * with a Shelf telling them which stock, loadout and widgets to use.
 */
#include "heroes/InventoryMenu.h"

#include "base/Base.h"
#include "base/Supplies.h"
#include "core/DefaultGameValues.h"
#include "core/EquipClass.h"
#include "core/Line.h"
#include "core/SceneName.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/effects/SizeBlinker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "heroes/InventoryItemDescPanel.h"
#include "heroes/ItemPanel.h"
#include "heroes/Items.h"
#include "heroes/Markup.h"
#include "missions/Rows.h"
#include "missions/SquadSetup.h"

#include <algorithm>

namespace game {

namespace {

/// The children of a slot button. The icon's own child is the mark that says a tap unloads it.
enum SlotPart { kIcon, kEmptyMarker };

bool InBase()
{
    return InScene(SceneName::BaseScene);
}

bool InBattle()
{
    return InScene(SceneName::MissionScene);
}

// Loaded units have already left the stock, so both places count. A player whose last unit sits in
// a slot still owns some.
bool OwnsAny(LootType type)
{
    return LoadedSlots(type) > 0 || std::ranges::any_of(ItemStock(type), [](int units) { return units > 0; });
}

void Pulse(const engine::Label& label)
{
    label.Object().Get<SizeBlinker>().SetEnabled(true);
}

} // namespace

void InventoryMenu::OnActivate()
{
    // The battle path calls CombatItemsSetup itself and builds no lists.
    if (InBattle()) {
        OpenInBattle();
        return;
    }
    if (!InBase()) {
        missionDetails->SetActive(SquadSetup::Instance->startMissionButton->IsSwitchedOn());
        CombatItemsSetup();
        // The advice on getting slots shows while both kinds fall short of kSlots. With 5 belt
        // slots and 3 pack slots it is hidden.
        slotText->Object().SetActive(UsableSlots(equip.type) < kSlots && UsableSlots(pack.type) < kSlots);
    }
    InventorySetup();
}

void InventoryMenu::OnDeactivate()
{
    if (InBattle()) {
        CloseInBattle();
    }
}

void InventoryMenu::CombatItemsSetup() const
{
    for (const Shelf* shelf : {&equip, &pack}) {
        // This comes before the drawing, because ShowSlot and ShowCounter read the loadout as it
        // stands.
        FitLoadoutToSquad(shelf->type);
        for (int slot = 0; slot < kSlots; ++slot) {
            ShowSlot(*shelf, slot);
        }
        ShowCounter(*shelf);
    }
}

void InventoryMenu::ShowSlot(const Shelf& shelf, int slot) const
{
    // The entry is an item id, kEmptySlot or kUnusableSlot. An empty slot stays tappable, so that
    // TapSlot can answer with the refusal sound and a pulsing hint.
    const int content = Loadout(shelf.type).at(slot);
    const engine::SceneObject& button = shelf.slots->Child(slot);
    button.Get<engine::Button>().SetInteractable(content != kUnusableSlot);
    button.Get<engine::Image>().SetSprite(slotSprites.at(IsLoaded(content) ? 1 : 0));
    button.Child(kEmptyMarker).SetActive(content == kEmptySlot && !InBattle());

    engine::SceneObject& icon = button.Child(kIcon);
    icon.SetActive(IsLoaded(content));
    // In battle a tap selects the item instead of unloading it, so the mark is hidden there.
    icon.Child(0).SetActive(!InBattle());
    if (IsLoaded(content)) {
        icon.Get<engine::Image>().SetSprite(ItemRecord(shelf.type, content).sprite);
    }
}

void InventoryMenu::ShowCounter(const Shelf& shelf)
{
    const int filled = LoadedSlots(shelf.type);
    const int total = UsableSlots(shelf.type);
    // Red means that no slot is free, which includes 0/0. With 2 of 3 filled the text is a green
    // 2/3.
    const std::string count = markup::Colored(filled == total ? "red" : "green", fmt::format("{}/{}", filled, total));
    const Line caption = shelf.type == LootType::equipitem ? Line::EquipSlots : Line::PackSlots;
    ShowText(*shelf.counter, LineText(caption, "(" + count + ")"), TextStyle::Title);
}

void InventoryMenu::InventorySetup()
{
    ShowText(*addText, InBase() ? Line::HintReadItem : Line::HintLoadItem, TextStyle::Outlined);
    BuildList(equip);
    BuildList(pack);
    // Each opening starts on the equipment tab. ShowTab also decides whether the hint set above is
    // visible, so it runs last.
    EquipButton();
}

void InventoryMenu::BuildList(const Shelf& shelf)
{
    DiscardRows(*shelf.entries);
    const std::vector<int>& stock = ItemStock(shelf.type);
    // Ids with a stock of 0 get an entry too. Skipping one would shift the later children, and
    // UnloadSlot finds an entry by using the item id as child index.
    for (int id = 0; id < std::ssize(stock); ++id) {
        engine::SceneObject& object = inventoryPanel.Copy(shelf.entries);
        object.SetName("Item" + std::to_string(id));
        auto& entry = object.Get<ItemPanel>();
        entry.inventoryMenuScript = this;
        entry.itemType = shelf.type;
        entry.itemID = id;
        entry.ShowStock(stock.at(id));
    }
    shelf.emptyText->SetActive(!OwnsAny(shelf.type));
}

void InventoryMenu::ShowTab(LootType type)
{
    PlaySound(Sound::Click);
    shownList_ = type;
    for (const Shelf* shelf : {&equip, &pack}) {
        shelf->list->Object().SetActive(shelf->type == type);
        // The tab in view cannot be tapped again.
        shelf->tab->SetInteractable(shelf->type != type);
    }
    addText->Object().SetActive(OwnsAny(type));
    if (InBase()) {
        ShowText(*inventoryHeaderTxt, type == LootType::equipitem ? Line::EquipTab : Line::PackTab, TextStyle::Title);
        // Changing tabs drops the description of the item read before, until DescribeItem swaps
        // the two panels again.
        noItemYetTxt->SetActive(true);
        itemDescPanel->Object().SetActive(false);
    }
}

void InventoryMenu::DescribeItem(const ItemPanel& entry) const
{
    itemDescPanel->Describe(entry.itemType, entry.itemID);
    itemDescPanel->Object().SetActive(true);
    noItemYetTxt->SetActive(false);
}

bool InventoryMenu::LoadItem(ItemPanel& entry) const
{
    const Shelf& shelf = ShelfOf(entry.itemType);
    std::vector<int>& loadout = Loadout(shelf.type);
    // A reference, so the decrement below changes the player's stock itself.
    int& stock = ItemStock(shelf.type).at(entry.itemID);
    const auto free = std::ranges::find(loadout, kEmptySlot);
    // A full loadout and an empty stock are refused alike, before anything is changed. For a
    // loadout of item 4 followed by two empty slots, item 2 goes into slot 1 and its stock falls
    // by one.
    if (free == loadout.end() || stock < 1) {
        Pulse(*shelf.counter);
        return false;
    }
    *free = entry.itemID;
    entry.ShowStock(--stock);
    ShowSlot(shelf, static_cast<int>(free - loadout.begin()));
    ShowCounter(shelf);
    return true;
}

void InventoryMenu::TapSlot(const Shelf& shelf, int slot)
{
    // Past this check the slot holds a real item id, which SelectSlot and UnloadSlot rely on when
    // they look the item up.
    if (!IsLoaded(Loadout(shelf.type).at(slot))) {
        PlaySound(Sound::Refusal);
        Pulse(InBattle() ? *useText : *addText);
        return;
    }
    if (InBattle()) {
        SelectSlot(shelf, slot);
    } else {
        UnloadSlot(shelf, slot);
    }
    PlaySound(Sound::SwapBack);
}

void InventoryMenu::UnloadSlot(const Shelf& shelf, int slot) const
{
    // The slot is emptied and its former id kept in one step, so that ShowSlot below already draws
    // it as empty.
    const int id = std::exchange(Loadout(shelf.type).at(slot), kEmptySlot);
    engine::SceneObject& entry = shelf.entries->Child(id);
    entry.Get<ItemPanel>().ShowStock(++ItemStock(shelf.type).at(id));
    ShowSlot(shelf, slot);
    ShowCounter(shelf);
    // The other list is switched off, so there is nothing to scroll to in it.
    if (shelf.type == shownList_) {
        shelf.list->Reveal(entry);
    }
}

void InventoryMenu::GetMoreInventory() const
{
    PlaySound(Sound::Click);
    // The supplies view follows the open tab and is set before the menu is handed to the scene's
    // script.
    suppliesMenu->Get<Supplies>().viewChoice =
        shownList_ == LootType::equipitem ? Supplies::kEquipmentView : Supplies::kPackView;
    if (InBase()) {
        Values().baseScript->ButtonSelected(*suppliesMenu);
    } else {
        SquadSetup::Instance->ButtonSelected(*suppliesMenu);
    }
}

void InventoryMenu::Close()
{
    PlaySound(Sound::Click);
    if (InBase()) {
        Values().baseScript->ButtonSelected(Object());
        Values().baseScript->groupOpen = nullptr;
    } else if (!InBattle()) {
        // In battle neither branch runs; switching the object off leads to OnDeactivate, and
        // CloseInBattle restores the board.
        SquadSetup::Instance->CloseActivePopUp();
        SquadSetup::Instance->ShowSquadRoster();
    }
    Object().SetActive(false);
}

} // namespace game
