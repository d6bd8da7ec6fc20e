#include "scenes/panels/ShopScreen.h"

#include "base/Supplies.h"
#include "core/Sound.h"
#include "engine/audio/AudioSource.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"
#include "scenes/shop/Captions.h"
#include "scenes/shop/OfferCatalogue.h"
#include "scenes/shop/OfferTiles.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr float kAwningTop = 170;
constexpr float kListTop = 640;
constexpr float kTabsHeight = 170;

void AddCounters(SceneObject& screen, Supplies& shop)
{
    SceneObject& row = AddEvenRow(screen, "Currencies", TopBand(kChipSize.y, 400, kMargin), kMargin);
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

SceneObject& AddNote(SceneObject& screen, std::string name, std::string_view icon, Line words)
{
    constexpr float kBelowFirstTile = kListTop + 380;

    SceneObject& note = AddPanel(screen, std::move(name), Top({1120, 620}, {0, kBelowFirstTile}), PanelLook::Glass);
    AddImage(note, "Glow", Top(Vec2(360)), "kit/glow", color::kEdge);
    AddIcon(note, "Icon", Top(Vec2(240), {0, 60}), icon);
    AddLabel(note, "Words", BottomBand(250, kMargin, 2 * kMargin), words);
    return note;
}

void AddOfferTabs(SceneObject& screen, Supplies& shop)
{
    std::vector<Tab> tabs;
    for (const OfferTab& tab : OfferCatalogue()) {
        tabs.push_back({.name = tab.name + "Offers", .icon = tab.icon});
        shop.offerClass.push_back(tab.offers);
    }
    const Tabs made = AddTabs(screen, "OfferTabs", Bottom({kSafeWidth, kTabsHeight}, {0, kMargin}), tabs,
                              [&shop](int view) { shop.TapButton(view); });
    for (int view = 0; view < Supplies::kViewCount; ++view) {
        shop.offerClass.at(view).offerButton = made.buttons.at(view).object;
    }
}

} // namespace

SceneObject& AddShop(SceneObject& root)
{
    constexpr float kListBottom = kTabsHeight + kMargin + kGap;

    SceneObject& screen = AddScreen(root, "SuppliesMenu", order::kFullMenu);
    screen.SetActive(false);
    auto& shop = screen.Add<Supplies>();
    shop.offerPanel = {PlainOfferTile(), GrandOfferTile()};
    shop.confirmOfferPanel = ConfirmOfferTile();

    AddBackdrop(screen);
    AddImage(screen, "Stall", Bottom({kWidestCanvas, 1100}), "shop/stall");
    AddImage(screen, "Awning", Top({kWidestCanvas, 200}, {0, kAwningTop}), "shop/awning");
    shop.closeButton = AddCloseButton(AddTitleBar(screen, caption::kShop).object, [&shop] { shop.Close(); }).object;
    shop.closeButton->SetName("CloseShop");
    AddCounters(screen, shop);
    shop.offerHeaderTxt = AddLabel(screen, "OfferHeader", TopBand(110, kListTop - 120, kMargin), {},
                                   text::kTitle.Size(76).Tinted(color::kGold));

    Placement listPlace = Fill({0, kListTop, 0, kListBottom});
    listPlace.anchorMin.x = listPlace.anchorMax.x = 0.5f;
    listPlace.size.x = kSafeWidth + 2 * kGap;
    const ListView list = AddListView(screen, "Offers", listPlace);
    shop.offerContent = list.content;
    shop.offerScrollRect = list.scroll;
    AddOfferTabs(screen, shop);
    shop.offerClass.at(Supplies::kGoldView).note = AddNote(screen, "AboutGold", "icons/goals", caption::kAboutGold);
    shop.offerClass.at(Supplies::kEnergyView).note =
        AddNote(screen, "AboutEnergy", "icons/clock", caption::kAboutEnergy);

    shop.confirmOfferPopUp = AddBox(screen, "ConfirmOffer");
    shop.confirmOfferPopUp->SetActive(false);
    return screen;
}

} // namespace game::scenes
