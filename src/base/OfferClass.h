#pragma once

#include "core/Line.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "missions/LootType.h"

#include <string>
#include <vector>

namespace game {

/// Something that the shop sells for gold, or the video that earns some.
struct OfferItem {
    static constexpr const char* kVideo = "WATCH VIDEO";
    // The roles.
    static constexpr const char* kBundle = "Bundle";
    static constexpr const char* kRefill = "Refill";
    static constexpr const char* kStrikes = "Strikes";
    /// A bundle holds one each of that many items, from the first on.
    static constexpr int kBundleItems = 4;

    /// A single item is shown by this name in every language.
    std::string offerName;
    /// The name of any other offer.
    Line offerLanguageName{};
    /// Its role, if it has one.
    std::string offerAltName;
    /// The word after the quantity.
    Line offerLanguageAlt{};
    /// Its place in its tab, which for a single item is also the item's id.
    int offerID = 0;
    LootType offerType = LootType::resources;
    engine::Sprite offerSprite;
    int offerQuantity = 1;
    int offerCost = 0;

    bool IsVideo() const { return offerName == kVideo; }
    bool IsBundle() const { return offerAltName == kBundle; }
    bool IsSingleItem() const
    {
        return (offerType == LootType::equipitem || offerType == LootType::packitem) && !IsBundle();
    }
};

/// One tab of the shop.
struct OfferClass {
    Line offerLanguageTitle{};
    engine::Ref<engine::SceneObject> offerButton;
    std::vector<OfferItem> offerItem;
    /// A tab with a single offer explains its currency below it.
    engine::Ref<engine::SceneObject> note;
};

} // namespace game
