#pragma once

#include "board/GameState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "missions/LootType.h"

#include <array>

namespace engine {
class Button;
class Label;
class ScrollView;
} // namespace engine

namespace game {

class Hero_actions;
class InventoryItemDescPanel;
class ItemPanel;

/// The screen of the battle items. The base lists the stock. Before a mission, items are loaded into the slots that
/// the squad's belts (equipment items) and backpacks (pack items) provide. In battle a loaded item is used.
class InventoryMenu : public engine::Behaviour {
public:
    static constexpr int kSlots = 5;

    /// The parts of the screen that belong to one kind of item.
    struct Shelf {
        LootType type;

        // Before a mission and in battle: a row of slot buttons with a UiGroup.
        engine::Ref<engine::SceneObject> slots{};
        engine::Ref<engine::Label> counter{};

        // In the base and before a mission.
        engine::Ref<engine::Button> tab{};
        engine::Ref<engine::ScrollView> list{};
        /// Child i is the entry of item i.
        engine::Ref<engine::SceneObject> entries{};
        engine::Ref<engine::SceneObject> emptyText{};
    };

    void EquipButton() { ShowTab(LootType::equipitem); }
    void PackButton() { ShowTab(LootType::packitem); }
    void UseEquip(int slot) { TapSlot(equip, slot); }
    void UsePack(int slot) { TapSlot(pack, slot); }
    void GetMoreInventory() const;
    void Close();

    void DescribeItem(const ItemPanel& entry) const;
    /// Moves one unit from the stock into the first free slot. False when there is none.
    bool LoadItem(ItemPanel& entry) const;

    /// Spends the selected item on that member.
    void ItemUsed(Hero_actions& member);
    /// While an item acts the slots are dimmed and the screen cannot be closed.
    void ShowBusy(bool busy) const;

    Shelf equip{LootType::equipitem};
    Shelf pack{LootType::packitem};
    /// The background of an empty and of a loaded slot.
    std::array<engine::Sprite, 2> slotSprites;
    engine::Template inventoryPanel;
    engine::Ref<engine::Label> inventoryHeaderTxt;
    engine::Ref<engine::SceneObject> closeButton;
    /// Says how to get slots.
    engine::Ref<engine::Label> slotText;
    /// Says what a tap on a listed item does.
    engine::Ref<engine::Label> addText;
    engine::Ref<engine::SceneObject> suppliesMenu;

    // In the base.
    engine::Ref<InventoryItemDescPanel> itemDescPanel;
    engine::Ref<engine::SceneObject> noItemYetTxt;

    /// Before a mission: leads back to the briefing.
    engine::Ref<engine::SceneObject> missionDetails;

    // In battle.
    engine::Ref<engine::SceneObject> itemPopUp;
    engine::Ref<engine::Label> itemDescription;
    engine::Ref<engine::Label> useText;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    const Shelf& ShelfOf(LootType type) const { return type == LootType::equipitem ? equip : pack; }
    void CombatItemsSetup() const;
    void ShowSlot(const Shelf& shelf, int slot) const;
    static void ShowCounter(const Shelf& shelf);
    void InventorySetup();
    void BuildList(const Shelf& shelf);
    void ShowTab(LootType type);
    void TapSlot(const Shelf& shelf, int slot);
    void UnloadSlot(const Shelf& shelf, int slot) const;

    void OpenInBattle();
    void CloseInBattle();
    void SelectSlot(const Shelf& shelf, int slot);
    void DropOffer() const;

    LootType shownList_ = LootType::equipitem;
    GameState oldState_ = GameState::None;
    engine::Vec3 hiddenPosition_{0};
    engine::Tween slide_;
    engine::Ref<engine::SceneObject> selectedItem_;
    LootType selectedType_ = LootType::equipitem;
    int selectedSlot_ = 0;
    bool usedItem_ = false;
};

} // namespace game
