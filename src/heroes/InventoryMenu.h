#pragma once

#include "battle/units/TrapLocation.h"
#include "board/GameState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "missions/LootType.h"

#include <array>
#include <vector>

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace game {

class Hero_actions;
class ItemPanel;

/// The screen of the battle items. The base lists the stock. Before a mission, items are loaded into the slots that
/// the squad's belts (equipment items) and backpacks (pack items) provide. In battle a loaded item is used.
class InventoryMenu : public engine::Behaviour {
public:
    void CombatItemsSetup();
    void InventorySetup();
    void EquipButton();
    void PackButton();
    void UseEquip(int slot);
    void UsePack(int slot);
    void GetMoreInventory();
    void Close();

    void DescribeItem(const ItemPanel& entry) const;
    /// Moves one unit from the stock into the first free slot. False when there is none.
    bool LoadItem(ItemPanel& entry);

    /// Spends the selected item on that member.
    void ItemUsed(Hero_actions& member);
    static void TurnOffButtonIcons();

    /// The rows of five slot buttons. Each has a canvas group.
    engine::Ref<engine::SceneObject> equipSlots;
    engine::Ref<engine::SceneObject> packSlots;
    engine::Ref<engine::Label> equipSlotTxt;
    engine::Ref<engine::Label> packSlotTxt;
    engine::Ref<engine::SceneObject> squadItems;
    /// The background of an empty and of a loaded slot.
    std::array<engine::Sprite, 2> slotSprites;

    engine::Ref<engine::SceneObject> inventory;
    engine::Template inventoryPanel;
    engine::Ref<engine::SceneObject> equipButton;
    engine::Ref<engine::SceneObject> packButton;
    engine::Ref<engine::ScrollView> equipScrollRect;
    engine::Ref<engine::ScrollView> packScrollRect;
    engine::Ref<engine::SceneObject> equipContent;
    engine::Ref<engine::SceneObject> packContent;
    /// What each list says while it is empty.
    engine::Ref<engine::SceneObject> noEquipText;
    engine::Ref<engine::SceneObject> noPackText;

    engine::Ref<engine::SceneObject> inventoryHeader;
    engine::Ref<engine::Label> inventoryHeaderTxt;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> itemPopUp;
    engine::Ref<engine::Label> itemDescription;
    engine::Ref<engine::SceneObject> itemDescPanel;
    engine::Ref<engine::SceneObject> noItemYetTxt;
    engine::Ref<engine::Label> useText;
    engine::Ref<engine::Label> addText;
    engine::Ref<engine::Label> slotText;
    engine::Ref<engine::SceneObject> missionDetails;
    engine::Ref<engine::SceneObject> suppliesMenu;

private:
    /// The parts of the screen that belong to one kind of item.
    struct Shelf {
        LootType type;
        engine::SceneObject& slots;
        engine::Label& counter;
        engine::ScrollView& list;
        engine::SceneObject& entries;
        engine::SceneObject& emptyText;
    };

    void OnActivate() override;
    void OnDeactivate() override;

    Shelf ShelfOf(LootType type) const;
    void SetUpSlots(const Shelf& shelf) const;
    void ShowSlot(const Shelf& shelf, int slot) const;
    static void ShowCounter(const Shelf& shelf);
    void ShowSlotHints() const;
    void BuildList(const Shelf& shelf);
    void ShowTab(LootType type);
    void ShowAddHint() const;
    void TapSlot(LootType type, int slot);
    void UnloadSlot(const Shelf& shelf, int slot) const;

    void OpenInBattle();
    void CloseInBattle();
    void SelectSlot(LootType type, int slot);
    void UntintSelection() const;
    void OfferTargets(LootType type, int id);
    void FindTrapCells();
    void AddTrap(int squadMember, int x, int y);
    void CreateTrapButtons() const;
    static void AdjustEnemyColliderSize(float resize);

    LootType shownList_ = LootType::equipitem;
    GameState oldState_ = GameState::None;
    engine::Ref<engine::SceneObject> selectedItem_;
    LootType selectedType_ = LootType::equipitem;
    int selectedSlot_ = 0;
    bool usedItem_ = false;
    std::vector<TrapLocation> trapLocation_;
};

} // namespace game
