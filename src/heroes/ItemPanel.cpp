/*
 * Draws one battle item as a card and passes a tap on it to the inventory menu. Show remembers the
 * kind and id it drew, and ShowStock redraws from them, so a new item needs Show first.
 */
#include "heroes/ItemPanel.h"

#include "core/EquipClass.h"
#include "core/SceneName.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/InventoryMenu.h"
#include "heroes/Items.h"

namespace game {

void ItemPanel::Show(LootType type, int id, int count)
{
    const EquipClass& record = ItemRecord(type, id);
    itemType = type;
    itemID = id;
    rarity = record.rarity;
    quantity = count;
    itemSpriteRend->SetSprite(record.sprite);
    ShowText(*panelName, ItemName(type, id), TextStyle::Title);
    ShowText(*panelQty, "x" + std::to_string(count), TextStyle::Outlined);
}

void ItemPanel::ShowStock(int count)
{
    Show(itemType, itemID, count);
    Object().SetActive(count > 0);
}

void ItemPanel::AddItemToSquad()
{
    if (InScene(SceneName::BaseScene)) {
        PlaySound(Sound::SwapBack);
        inventoryMenuScript->DescribeItem(*this);
        return;
    }
    // The result only decides between the accepting and the refusing sound; the swap sound plays
    // either way.
    const bool loaded = inventoryMenuScript->LoadItem(*this);
    audioSource->Play(ClipOf(Sound::SwapBack));
    PlaySound(loaded ? Sound::Accept : Sound::Refusal);
}

} // namespace game
