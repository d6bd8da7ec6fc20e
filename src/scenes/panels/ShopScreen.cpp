/*
 * Builds the shop screen and connects it to `Supplies`, the component on the screen that is given
 * its parts. The order counts: AddOfferTabs fills `offerClass` from the catalogue, and only then
 * can the notes be attached to the gold and energy views. The parts are first placed for a narrow
 * window; AddWideArrangement then holds two places for those that move and applies one or the
 * other as the window changes shape. The offer tiles are handed over as templates.
 */
#include "scenes/panels/ShopScreen.h"

#include "base/Supplies.h"
#include "core/Sound.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Seam.h"
#include "scenes/kit/Follower.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"
#include "scenes/shop/Captions.h"
#include "scenes/shop/OfferCatalogue.h"
#include "scenes/shop/OfferTiles.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr float kAwningTop = 170;
// In a wide window the list moves below the seam and the tabs take this height instead.
constexpr float kListTop = 640;
constexpr float kTabsHeight = 170;
constexpr Vec2 kStallSize{kWidestCanvas, 1100};
constexpr Vec2 kNoteSize{1120, 620};
// Measured from the top of the list, so that the notes keep to it: 640 + 380 = 1020 in a narrow
// window, kWideListTop + 380 in a wide one.
constexpr float kNoteUnderList = 380;
constexpr Vec2 kTabsSize{kSafeWidth, kTabsHeight};

// A window wider than tall shows the shop's front beside its offers: the stall with its counters and tabs on the left,
// and the list, half as tall, on the right, folded between them.
constexpr float kWideSeam = engine::Screen::kCanvasHeight / 2;
constexpr float kWideListTop = kWideSeam + kGap;

/// Where something stands in a narrow window and in a wide one.
struct TwoPlaces {
    engine::Ref<SceneObject> object;
    Placement narrow;
    Placement wide;
};

Placement ListPlace(float top, float bottom)
{
    Placement place = Fill({0, top, 0, bottom});
    // Fill stretches both ways. Bringing the two horizontal anchors together in the middle ends
    // the stretch in width, so that size.x is the width itself; the top and bottom margins still
    // set the height.
    place.anchorMin.x = place.anchorMax.x = 0.5f;
    place.size.x = kSafeWidth + 2 * kGap;
    return place;
}

void AddCounters(SceneObject& screen, Supplies& shop)
{
    SceneObject& row = AddEvenRow(screen, "Currencies", TopBand(kChipSize.y, 400, kMargin), kMargin);
    // The flutter and the sound source sit on the chip's object, while the shop's fields get the
    // label with the value.
    const auto add = [&row](const char* name, Currency currency) -> engine::Label& {
        const Readout chip = AddCurrencyChip(row, name, Center(kChipSize), currency);
        AddFlutter(chip.object, kChipFlutter);
        chip.object.Add<engine::AudioSource>(ClipOf(Sound::Payment));
        return chip.value;
    };
    shop.energyTxt = add("ShopEnergy", Currency::Energy);
    shop.resourcesTxt = add("ShopResources", Currency::Resources);
    shop.goldTxt = add("ShopGold", Currency::Gold);
}

/// Under the list's first tile.
SceneObject& AddNote(SceneObject& screen, std::string name, std::string_view icon, Line words)
{
    SceneObject& note =
        AddPanel(screen, std::move(name), Top(kNoteSize, {0, kListTop + kNoteUnderList}), PanelLook::Glass);
    AddImage(note, "Glow", Top(Vec2(360)), "kit/glow", color::kEdge);
    AddIcon(note, "Icon", Top(Vec2(240), {0, 60}), icon);
    AddLabel(note, "Words", BottomBand(250, kMargin, 2 * kMargin), words);
    return note;
}

// A tab's place in the catalogue is its view number, which indexes `offerClass` and the buttons
// and is what TapButton gets. The catalogue must therefore hold at least kViewCount tabs, with
// gold and energy at the places that kGoldView and kEnergyView name.
SceneObject& AddOfferTabs(SceneObject& screen, Supplies& shop)
{
    std::vector<Tab> tabs;
    for (const OfferTab& tab : OfferCatalogue()) {
        tabs.push_back({.name = tab.name + "Offers", .icon = tab.icon});
        shop.offerClass.push_back(tab.offers);
    }
    const Tabs made = AddTabs(screen, "OfferTabs", Bottom(kTabsSize, {0, kMargin}), tabs,
                              [&shop](int view) { shop.TapButton(view); });
    // A second pass, because the buttons exist only once AddTabs has seen the whole list of tabs.
    for (int view = 0; view < Supplies::kViewCount; ++view) {
        shop.offerClass.at(view).offerButton = made.buttons.at(view).object;
    }
    return made.object;
}

/// Places them whenever the window turns wide or narrow.
void AddWideArrangement(SceneObject& root, std::vector<TwoPlaces> places)
{
    // The places are moved into the callback, which is still needed after this function has
    // returned.
    FollowWindowShape(root, "ShopArrangement", [places = std::move(places)](bool wide) {
        for (const TwoPlaces& place : places) {
            engine::UiRect::Of(*place.object).Place(wide ? place.wide : place.narrow);
        }
    });
}

} // namespace

SceneObject& AddShop(SceneObject& root)
{
    // The tabs stand kMargin above the bottom edge, and the list ends one gap above them.
    constexpr float kListBottom = kTabsHeight + kMargin + kGap;

    SceneObject& screen = AddScreen(root, "SuppliesMenu", order::kFullMenu);
    screen.SetActive(false);
    auto& shop = screen.Add<Supplies>();
    shop.offerPanel = {PlainOfferTile(), GrandOfferTile()};
    shop.confirmOfferPanel = ConfirmOfferTile();

    AddBackdrop(screen);
    SceneObject& stall = AddImage(screen, "Stall", Bottom(kStallSize), "shop/stall").Object();
    AddImage(screen, "Awning", Top({kWidestCanvas, 200}, {0, kAwningTop}), "shop/awning");
    shop.closeButton = AddCloseButton(AddTitleBar(screen, caption::kShop).object, [&shop] { shop.Close(); }).object;
    shop.closeButton->SetName("CloseShop");
    AddCounters(screen, shop);
    // The header takes the heights from 520 to 630, which leaves 10 above the narrow list.
    shop.offerHeaderTxt = AddLabel(screen, "OfferHeader", TopBand(110, kListTop - 120, kMargin), {},
                                   text::kTitle.Size(76).Tinted(color::kGold));

    const Placement listPlace = ListPlace(kListTop, kListBottom);
    const ListView list = AddListView(screen, "Offers", listPlace);
    shop.offerContent = list.content;
    shop.offerScrollRect = list.scroll;
    SceneObject& tabs = AddOfferTabs(screen, shop);
    SceneObject& aboutGold = AddNote(screen, "AboutGold", "icons/goals", caption::kAboutGold);
    SceneObject& aboutEnergy = AddNote(screen, "AboutEnergy", "icons/clock", caption::kAboutEnergy);
    shop.offerClass.at(Supplies::kGoldView).note = aboutGold;
    shop.offerClass.at(Supplies::kEnergyView).note = aboutEnergy;

    // Just an empty box here; the template for the tile that confirms an offer is in
    // `confirmOfferPanel`.
    shop.confirmOfferPopUp = AddBox(screen, "ConfirmOffer");
    shop.confirmOfferPopUp->SetActive(false);

    // It is never a fold in a narrow window. The window that confirms a purchase stands across the line.
    screen.Add<engine::Seam>(kWideSeam).across = {shop.confirmOfferPopUp};
    const Placement note = Top(kNoteSize, {0, kListTop + kNoteUnderList});
    const Placement wideNote = Top(kNoteSize, {0, kWideListTop + kNoteUnderList});
    // In a wide window the stall's top is the seam less its own 1100, so its foot rests on the
    // seam. The tabs leave the bottom for a top of 640, and the list can then run down to kMargin
    // instead of ending above them.
    AddWideArrangement(root, {{stall, Bottom(kStallSize), Top(kStallSize, {0, kWideSeam - kStallSize.y})},
                              {list.object, listPlace, ListPlace(kWideListTop, kMargin)},
                              {tabs, Bottom(kTabsSize, {0, kMargin}), Top(kTabsSize, {0, kListTop})},
                              {aboutGold, note, wideNote},
                              {aboutEnergy, note, wideNote}});
    return screen;
}

} // namespace game::scenes
