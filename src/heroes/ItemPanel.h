#pragma once

#include "engine/scene/Behaviour.h"
#include "missions/LootType.h"

namespace engine {
class AudioSource;
class Image;
class Label;
} // namespace engine

namespace game {

class InventoryMenu;

/// One kind of battle item as an entry of the inventory or as a loot card.
class ItemPanel : public engine::Behaviour {
public:
    /// Fills in the picture, the name and the count of an `equipitem` or a `packitem`.
    void Show(LootType type, int id, int count);
    /// An entry of the inventory is listed only while some of its item is in stock.
    void ShowStock(int count);
    /// In the base this describes the item; before a mission it loads one into the first free slot.
    void AddItemToSquad();

    engine::Ref<engine::Label> panelName;
    engine::Ref<engine::Image> itemSpriteRend;
    engine::Ref<engine::Label> panelQty;
    engine::Ref<engine::SceneObject> tintBar;
    engine::Ref<engine::SceneObject> newItem;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<InventoryMenu> inventoryMenuScript;

    LootType itemType = LootType::equipitem;
    int itemID = 0;
    int rarity = 0;
    int quantity = 0;
};

} // namespace game
