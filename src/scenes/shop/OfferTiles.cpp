/*
 * Builds the tiles that show an offer: a plain and a grand one for lists, and a window that asks
 * for confirmation. Each builder starts with BeginTile, which puts an OfferPanel on the root, and
 * the helpers then create the parts and store references to them in that panel. The buttons call
 * back into the same panel, which lives on the root above them, so the references they capture
 * stay valid as long as they exist. A tile is built inactive, and whoever copies it has to switch
 * it on.
 */
#include "scenes/shop/OfferTiles.h"

#include "base/OfferPanel.h"
#include "base/RewardedAdScript.h"
#include "core/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/Captions.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr float kTileWidth = 900;
constexpr Vec2 kPaySize{220, 120};
constexpr TextLook kName = text::kBody.Size(44).Outlined().OneLine();
constexpr TextLook kQuantity = text::kBody.Size(35).Outlined().Tinted(color::kGold);
constexpr TextLook kNote = text::kQuiet.Size(35).OneLine();

// The root is switched off before the panel is added, so the panel can receive its references
// before the tile is active.
OfferPanel& BeginTile(SceneObject& root, Vec2 size)
{
    root.SetActive(false);
    engine::UiRect::Of(root).Place(Center(size));
    auto& panel = root.Add<OfferPanel>();
    panel.boxSetSprite = {engine::Sprite("shop/box"), engine::Sprite("shop/strikeBox")};
    return panel;
}

// Uses the height of the place as the side of a square, so the place must have a fixed height.
// With 340, the picture is 312.8 wide, the item in the box 210.8, and that item is shifted by
// 40.8.
void AddPicture(SceneObject& parent, const Placement& place, bool lit, OfferPanel& panel)
{
    SceneObject& frame = AddPanel(parent, "Frame", place, PanelLook::Well);
    const Vec2 size(place.size.y);
    AddImage(frame, "Glow", Center(size), "kit/glow", lit ? color::kGold.WithAlpha(0.55f) : color::kEdge);
    if (lit) {
        AddTurningRays(frame, Center(size), 0.5f);
    }
    panel.offerSpriteRend = AddIcon(frame, "Picture", Center(size * 0.92f));
    panel.boxSetOfferSprite = AddIcon(frame, "Box", Center(size * 0.92f));
    // The item is a child of the box, so hiding the box hides it too.
    panel.offerSpriteRendSet =
        AddIcon(panel.boxSetOfferSprite->Object(), "Item", Center(size * 0.62f, {0, size.y * 0.12f}));
}

void AddPayButton(SceneObject& parent, std::string name, const Placement& place, OfferPanel& panel)
{
    const Button pay = AddButton(parent, std::move(name), place, Tone::Go, {}, [&panel] { panel.BuyOffer(); });
    SceneObject& price = AddBox(pay.object, "Cost", Center({}, {-4, 8}));
    panel.payGoldButton = pay.object;
    panel.payGoldImg = AddIcon(price, "Icon", Center(Vec2(64)), "icons/gold").Object();
    panel.payGoldTxt = AddLabel(price, "Price", Center({130, 70}), {}, text::kNumber.Size(50).Left());
}

// Starts hidden because it takes the same place as the pay button; only one of the two should be
// active at a time.
void AddWatchButton(SceneObject& parent, const Placement& place, OfferPanel& panel)
{
    const Button watch = AddButton(parent, "WatchButton", place, Tone::Gold, {}, OfferPanel::WatchVideo);
    watch.object.SetActive(false);
    panel.watchVideoButton = watch.object;
    panel.watchVideoTxt = watch.caption;
    auto& script = watch.object.Add<RewardedAdScript>();
    script.offerPanelScript = panel;
    // Added over the whole button, with the lock as its child, so both appear and vanish together.
    script.tintBar = AddImage(watch.object, "Tint", Fill(), "kit/buttonGrey", color::kDim).Object();
    AddIcon(*script.tintBar, "Lock", Center(Vec2(70), {0, 8}), "icons/lock");
}

void AddInfoButton(SceneObject& parent, OfferPanel& panel)
{
    // The box is 20 units larger than the icon on each side to give a bigger target, and hangs 8
    // over the corner of its parent.
    SceneObject& info = AddBox(parent, "InfoButton", TopLeft(Vec2(104), Vec2(-8)));
    AddIcon(info, "Icon", Center(Vec2(64)), "icons/info");
    MakeButton(info, [&panel] { panel.ItemInfo(); });
    info.SetActive(false);
    panel.itemInfoButton = info;
}

void BuildListTile(SceneObject& root, float height, bool grand)
{
    constexpr float kRim = 20;
    constexpr float kNameHeight = 64;
    constexpr float kNoteHeight = 48;

    OfferPanel& panel = BeginTile(root, {kTileWidth, height});
    SceneObject& card = AddPanel(root, "Card", Fill(), PanelLook::Raised);
    // Takes the rim off twice and 8 more. A height of 236 gives a picture of 188 and text from
    // 228; a height of 296 gives 248 and 288.
    const float pictureSize = height - 2 * kRim - 8;
    AddPicture(card, Left(Vec2(pictureSize), {kRim, 4}), grand, panel);

    const float textLeft = pictureSize + 2 * kRim;
    SceneObject& words = AddBox(card, "Words", Fill({textLeft, kRim, kRim, kRim + 8}));
    panel.panelName = AddLabel(words, "Name", TopBand(kNameHeight), {}, kName.Left());
    // Ends 228 units before the right edge, the button's 220 and a gap of 8, so the text does not
    // run under the button.
    SceneObject& details = AddBox(words, "Details", Fill({0, kNameHeight, kPaySize.x + 8, 0}));
    panel.panelQty = AddLabel(details, "Quantity", Fill(), {}, kQuantity.Left().Top());
    // "Owned" and "Full" share one band, so showing both would print one over the other.
    panel.itemOwnedTxt = AddLabel(details, "Owned", BottomBand(kNoteHeight), {}, kNote.Left());
    panel.itemfullTxt = AddLabel(details, "Full", BottomBand(kNoteHeight), {}, kNote.Left());
    AddPayButton(words, "BuyButton", BottomRight(kPaySize), panel);
    AddWatchButton(words, BottomRight(kPaySize), panel);
    AddInfoButton(card, panel);
}

void BuildConfirmTile(SceneObject& root)
{
    constexpr Vec2 kWindowSize{860, 1130};
    constexpr Vec2 kChoiceSize{340, 130};
    constexpr float kSides = 44;
    constexpr float kQuantityTop = 505;
    constexpr float kQuantityHeight = 190;
    // The parts are stacked by hand: the picture ends at 496, the quantity runs from 505 to 695,
    // the description to 845 and the stock line to 901. The buttons begin at 1130 - 44 - 130 =
    // 956, so 55 units are left for growth.
    constexpr float kDescriptionTop = kQuantityTop + kQuantityHeight;
    constexpr float kDescriptionHeight = 150;
    const Placement stockPlace = TopBand(56, kDescriptionTop + kDescriptionHeight, kSides);

    OfferPanel& panel = BeginTile(root, kWindowSize);
    // Shared by the dimmer and the cancel button, so a tap outside the window closes it just as
    // the button does.
    const Action cancel = [&panel] { panel.SwitchOffPopUp(); };
    // Larger than the window on every side and added before it, so it lies behind and covers what
    // surrounds it.
    SceneObject& dimmer = AddDimmer(AddBox(root, "Screen", Center(Vec2(2400)))).Object();
    MakeButton(dimmer, cancel).sinks = false;

    SceneObject& window = AddPanel(root, "Window", Fill());
    SceneObject& header = AddImage(window, "Header", TopBand(130), "kit/header").Object();
    panel.panelName = AddLabel(header, "Name", Fill({kSides, 14, kSides, 22}), {}, kName.Size(56));
    AddPicture(window, Top(Vec2(340), {0, 156}), true, panel);
    panel.panelQty =
        AddLabel(window, "Quantity", TopBand(kQuantityHeight, kQuantityTop, kSides), {}, kQuantity.Size(52));
    panel.itemPopUpTxt = AddLabel(window, "Description", TopBand(kDescriptionHeight, kDescriptionTop, kSides),
                                  LineText(caption::kAboutBundle), text::kBody.Size(40));
    panel.itemOwnedTxt = AddLabel(window, "Owned", stockPlace, {}, kNote.Size(40));
    panel.itemfullTxt = AddLabel(window, "Full", stockPlace, {}, kNote.Size(40));

    // Paying and watching a video share this place, as in the list tiles.
    const Placement mainPlace = BottomRight(kChoiceSize, {70, kSides});
    AddButton(window, "CancelButton", BottomLeft(kChoiceSize, {70, kSides}), Tone::Neutral, caption::kCancelOffer,
              cancel)
        .button.answersBack = true;
    AddPayButton(window, "ConfirmButton", mainPlace, panel);
    AddWatchButton(window, mainPlace, panel);
    AddInfoButton(window, panel);
}

} // namespace

engine::Template PlainOfferTile()
{
    return {"Offer", [](SceneObject& root) { BuildListTile(root, 236, false); }};
}

// Taller than the plain tile, with a golden glow and turning rays behind the picture.
engine::Template GrandOfferTile()
{
    return {"Offer", [](SceneObject& root) { BuildListTile(root, 296, true); }};
}

engine::Template ConfirmOfferTile()
{
    // The builder needs no settings, so it is passed on directly.
    return {"Offer", BuildConfirmTile};
}

} // namespace game::scenes
