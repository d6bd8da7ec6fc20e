/*
 * Looks up an item by type and id and puts its frame, picture, name and description into the
 * panel.
 */
#include "heroes/InventoryItemDescPanel.h"

#include "core/EquipClass.h"
#include "core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/Items.h"

namespace game {

void InventoryItemDescPanel::Describe(LootType type, int id) const
{
    // Equipment and pack ids both count from 0, so the type has to be tested before the id means
    // an EquipItem.
    const bool isStrike = type == LootType::equipitem && static_cast<EquipItem>(id) == EquipItem::Mortars;
    boxSetOfferSprite->SetSprite(boxSetSprite.at(isStrike ? 1 : 0));
    offerSpriteRendSet->SetSprite(ItemRecord(type, id).sprite);
    ShowText(*itemName, ItemName(type, id), TextStyle::Title);
    ShowText(*itemDesc, ItemDescription(type, id));
}

} // namespace game
