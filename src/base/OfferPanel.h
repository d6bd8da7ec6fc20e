#pragma once

#include "base/OfferClass.h"
#include "engine/scene/Behaviour.h"

#include <array>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class Supplies;

/// One offer of the shop: a tile of the list, or the copy on which a purchase is confirmed. It fills itself from its
/// offer when it is switched on.
class OfferPanel : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using LabelRef = engine::Ref<engine::Label>;

    /// The pay button: a tile of the list asks for confirmation, the copy buys.
    void BuyOffer() const;
    void ItemInfo() const;
    /// Nothing is taken for resources or energy that are already full.
    void ConfirmOffer() const;
    void SwitchOffPopUp() const;
    static void WatchVideo();

    OfferItem offer;
    int offerClassNum = 0;
    /// False for the copy.
    bool originalOffer = true;
    engine::Ref<Supplies> suppliesMenuScript;

    LabelRef panelName;
    LabelRef panelQty;
    /// Only the copy has a description; as authored it is that of a bundle.
    LabelRef itemPopUpTxt;

    /// A single item is shown on a box, any other offer by its picture alone.
    engine::Ref<engine::Image> offerSpriteRend;
    engine::Ref<engine::Image> boxSetOfferSprite;
    engine::Ref<engine::Image> offerSpriteRendSet;
    /// The usual box, then that of strikes.
    std::array<engine::Sprite, 2> boxSetSprite;

    ObjectRef payGoldButton;
    ObjectRef payGoldImg;
    LabelRef payGoldTxt;
    ObjectRef watchVideoButton;
    LabelRef watchVideoTxt;
    ObjectRef itemInfoButton;
    LabelRef itemOwnedTxt;
    LabelRef itemfullTxt;

private:
    void OnActivate() override;

    void ShowPicture() const;
    void ShowTexts() const;
    void ShowPrice() const;
    void ShowStock() const;
    std::string QuantityLine() const;
    bool IsFull() const;
    void Deliver() const;
};

} // namespace game
