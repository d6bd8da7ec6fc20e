#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "missions/LootType.h"

#include <array>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

/// The panel of the base's inventory that tells what an item does.
class InventoryItemDescPanel : public engine::Component {
public:
    void Describe(LootType type, int id) const;

    engine::Ref<engine::Image> boxSetOfferSprite;
    engine::Ref<engine::Image> offerSpriteRendSet;
    /// The usual frame, and that of the mortar strike.
    std::array<engine::Sprite, 2> boxSetSprite;
    engine::Ref<engine::Label> itemName;
    engine::Ref<engine::Label> itemDesc;
};

} // namespace game
