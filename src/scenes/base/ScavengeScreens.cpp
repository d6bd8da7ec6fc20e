#include "base/ScavengeGroup.h"
#include "base/ScavengePanelScript.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Seam.h"
#include "scenes/base/BasePanels.h"
#include "scenes/base/Camp.h"
#include "scenes/base/Captions.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/LootTray.h"
#include "scenes/templates/GearRows.h"

namespace game::scenes {

using namespace kit;

namespace {

/// Canvas units to a unit of the campaign map, and where that map's origin lies in the row of masks.
constexpr float kMapScale = 29;
constexpr Vec2 kMapOrigin{75, -150};

/// The chart of provinces above, and what a search finds below, with the button that sends it.
constexpr Vec2 kChartSize{kSafeWidth, 1660};
constexpr float kChartY = 170;
constexpr Vec2 kSummarySize{kSafeWidth, 410};
constexpr float kSummaryY = -880;
constexpr float kChartTop = engine::Screen::kCanvasHeight / 2 - kChartY - kChartSize.y / 2;

// A wide window shows the chart beside the summary, folded under the chart (from the top, as a seam is). The
// chart is then shorter, with its provinces drawn smaller, so that the two parts are about as tall and the folded
// picture is as large as half the window's width allows; the summary stands in the middle of its part.
constexpr float kUnderChart = 1424;
constexpr float kWideChartHeight = kUnderChart - kGap / 2 - kChartTop;
/// The provinces reach nearly to the chart's top, so there they also step down a little, clear of its edge.
constexpr float kWideMapScale = 0.92f * kWideChartHeight / kChartSize.y;
constexpr Vec2 kWideMapShift{0, -kGap};
constexpr float kWideSummaryMiddle = (kUnderChart + engine::Screen::kCanvasHeight - kMargin - kMainButtonSize.y) / 2;

constexpr RegionMaskColor CountryColors(std::uint32_t locked, std::uint32_t available)
{
    return {{engine::Color::FromHex(locked), engine::Color::FromHex(available), color::kGold}};
}

int StarTypeOf(int province)
{
    return Constants::regionStarQuality.at(province - 1) + 1;
}

void AddRegion(ScavengeGroup& group, int province, const ProvincePlace& place)
{
    const auto spot = [](Vec2 onMap) { return kMapOrigin + onMap * kMapScale; };
    const std::string number = std::to_string(province);
    engine::Image& mask = AddImage(*group.regionMasksGroup, "Mask" + number,
                                   Center(place.size * kMapScale, spot(place.centre)), "map/provinces/" + number);

    SceneObject& button = AddIcon(*group.regionButtonsGroup, "Region" + number,
                                  Center(Vec2(124), spot(place.heart) - ScavengeGroup::kButtonsOffset))
                              .Object();
    AddLabel(button, "Stars", Fill({20, 26, 20, 14}), {}, text::kHeading.Size(58).OneLine());
    auto& region = button.Add<ScavengeRegion>();
    region.regionID = province;
    region.regionCountryNum = CountryOfProvince(province);
    region.regionStarNum = Constants::regionStarRarity.at(province - 1);
    region.regionStarType = StarTypeOf(province);
    region.regionMask = mask;
    engine::Button& star = MakeButton(button, [&group, &region] { group.SelectProvince(region); });

    // The whole province answers as its star does, and a locked one as little.
    mask.tapsByShape = true;
    engine::Button& shape = MakeButton(mask.Object(), [&star] {
        if (star.AcceptsInput()) {
            star.onClick();
        }
    });
    shape.sinks = shape.greys = false;
}

void AddChart(SceneObject& screen, ScavengeGroup& group)
{
    constexpr float kAdviceHeight = 64;

    SceneObject& chart = AddPanel(screen, "Chart", Center(kChartSize, {0, kChartY}), PanelLook::Well);
    AddImage(chart, "Sea", Fill(10), "base/chart");
    // The rules move the masks and the buttons to the country's place; a wide window draws them all smaller.
    SceneObject& map = AddBox(chart, "Map", Center(Vec2(0)));
    group.regionMasksGroup = AddBox(map, "Masks", Center(Vec2(0)));
    group.regionButtonsGroup = AddBox(map, "Regions", Center(Vec2(0)));
    const std::vector<ProvincePlace>& provinces = MapCatalogue().provinces;
    for (int province = 1; province <= kProvinceCount; ++province) {
        AddRegion(group, province, provinces.at(province - 1));
    }
    AddLabel(chart, "Advice", BottomBand(kAdviceHeight, kGap / 4, kMargin), caption::kAboutScavenging,
             text::kSmall.Outlined().OneLine());
}

void AddStarScale(SceneObject& summary, ScavengeGroup& group)
{
    SceneObject& row = AddRow(summary, "StarScale", TopBand(80, 28, kGap), 0);
    for (int province = 1; province <= kProvinceCount; ++province) {
        AddIcon(row, "Star", Sized(51, 51)).SetSprite(group.buttonSprites.at(StarTypeOf(province)));
    }
    group.starBrackets = {AddIcon(row, "From", Sized(22, 80), "base/bracketLeft").Object(),
                          AddIcon(row, "To", Sized(22, 80), "base/bracketRight").Object()};
}

SceneObject& AddFindRow(SceneObject& summary, std::string name, float top, std::string_view icon, Line words,
                        float captionWidth)
{
    SceneObject& row = AddPanel(summary, std::move(name), TopBand(120, top, 36), PanelLook::Raised);
    AddIcon(row, "Icon", Left(Vec2(84), {kGap, 4}), icon);
    AddLabel(row, "Caption", Left({captionWidth, 90}, {130, 4}), words, text::kBody.Left().OneLine());
    return row;
}

void AddSummary(SceneObject& screen, ScavengeGroup& group)
{
    SceneObject& summary = AddPanel(screen, "Summary", Center(kSummarySize, {0, kSummaryY}));
    AddStarScale(summary, group);
    SceneObject& resources = AddFindRow(summary, "Resources", 120, "icons/resources", caption::kResourcesFound, 440);
    group.resourceQtyTxt = AddLabel(resources, "Amount", Right({460, 90}, {36, 4}), {}, text::kNumber.Right());

    SceneObject& weapons = AddFindRow(summary, "Weapons", 252, "icons/weapon", caption::kWeaponsFound, 360);
    group.itemquantityTxt = AddLabel(weapons, "Amount", Right({130, 90}, {36, 4}), {}, text::kNumber.Right());
    SceneObject& range = AddRow(weapons, "Range", Right({360, 90}, {190, 4}), 4, engine::Align::Right);
    for (std::size_t end = 0; end < group.itemstars.size(); ++end) {
        if (end > 0) {
            group.itemdash = AddLabel(range, "Dash", Sized(50, 90), "-", text::kNumber).Object();
        }
        group.itemrarityTxt.at(end) = AddLabel(range, "Rarity", Sized(50, 90), {}, text::kNumber);
        group.itemstars.at(end) = AddIcon(range, "Star", Sized(70, 70));
    }
}

} // namespace

void AddScavengeMap(SceneObject& screen, Base& base)
{
    SceneObject& panel = AddScreen(screen, "ScavengeGroup", order::kMenu);
    panel.SetActive(false);
    panel.Add<engine::Seam>(kUnderChart);
    auto& group = panel.Add<ScavengeGroup>();
    base.scavengeGroupScript = group;
    group.baseScript = base;
    group.baseCanvas = screen;
    group.mapColors = {CountryColors(0x46594a, 0x7fbf58), CountryColors(0x5a5048, 0xd98c5a),
                       CountryColors(0x524c60, 0xa98bd6), CountryColors(0x435b5e, 0x55c2ad)};
    for (const char* face : {"icons/lock", "icons/star0", "icons/star1", "icons/star2", "icons/star3"}) {
        group.buttonSprites.emplace_back(face);
    }

    AddBackdrop(panel, kUnderChart);
    AddChart(panel, group);
    SceneObject& bar = AddBox(panel, "Bar", Top({kSafeWidth + kGap, kHeaderHeight}, {0, kTitleBarHeight}));
    AddHeader(bar, caption::kScavenge);
    AddCloseButton(bar, [&base, &panel] { base.ButtonSelected(panel); });
    AddSummary(panel, group);
    FollowWindowShape(screen, "ScavengeArrangement", [&panel](bool wide) {
        SceneObject& chart = *panel.FindChild("Chart");
        engine::UiRect::Of(chart).Place(wide ? Top({kChartSize.x, kWideChartHeight}, {0, kChartTop})
                                             : Center(kChartSize, {0, kChartY}));
        SceneObject& map = *chart.FindChild("Map");
        map.SetLocalScale(wide ? kWideMapScale : 1);
        engine::UiRect::Of(map).Place(Center(Vec2(0), wide ? kWideMapShift : Vec2(0)));
        const float middle = engine::Screen::kCanvasHeight / 2 - kWideSummaryMiddle;
        engine::UiRect::Of(*panel.FindChild("Summary")).Place(Center(kSummarySize, {0, wide ? middle : kSummaryY}));
    });

    const Button buy = AddPriceButton(panel, "BuyScavenge", Bottom(kMainButtonSize, {0, kMargin}), Tone::Go,
                                      caption::kSendScouts, "icons/gold", [&group] { group.BuyScavenge(); });
    group.scavengeButton = buy.object;
    group.scavengeCostTxt = buy.price;
    group.costButton = buy.button;
}

void AddCrateScreen(SceneObject& root, SceneObject& camera, Base& base)
{
    constexpr Vec2 kCrateFoot{0, 170};
    constexpr Vec2 kGlowAt{0, 480};

    ScavengeGroup& group = *base.scavengeGroupScript;
    SceneObject& backdrop = AddScreen(root, "CrateBackdrop", order::kMenu);
    backdrop.SetActive(false);
    AddBackdrop(backdrop);
    AddImage(backdrop, "Glow", Center(Vec2(1700), kGlowAt), "kit/glow", color::kEnergy.WithAlpha(0.35f));
    AddTurningRays(backdrop, Center(Vec2(1600), kGlowAt), 0.35f, -12);
    AddImage(backdrop, "Shadow", Center({1200, 300}, kCrateFoot), "kit/glow", color::kDim);
    // The glow and the rays reach the line beside the tray: they fade out there, behind the crate.
    AddFoldShade(backdrop, LootTrayTop() - kGap / 2, FoldSide::Above);
    group.scavengeBg = backdrop;
    group.scavengeCrate = AddScavengeCrate(camera, kCrateFoot, order::kMenu);

    SceneObject& screen = AddScreen(root, "CrateScreen", order::kMenu + 2);
    screen.SetActive(false);
    // A wide window shows the crate beside the tray that its loot drops into.
    screen.Add<engine::Seam>(LootTrayTop() - kGap / 2);
    group.scavengeCanvas = screen;
    const LootTray tray = AddLootTray(screen, "Loot");
    AddLabel(tray.text.Object(), "Advice", Fill(), caption::kAboutLoot);
    auto& crate = tray.panel.Add<ScavengePanelScript>();
    base.scavengePanelScript = crate;
    crate.scavengeGroupScript = group;
    crate.headerText = tray.header;
    crate.lootScrollRect = tray.row;
    crate.transformParent = tray.stage;
    crate.resourcesCard = LootCardTemplate("ResourcesCard", BuildResourcesCard);
    crate.weaponCard = LootCardTemplate("WeaponCard", BuildWeaponCard);
    crate.itemCard = LootCardTemplate("ItemCard", BuildItemCard);
    crate.baseButton =
        AddButton(screen, "CloseScavenge", Bottom(kMainButtonSize, {0, 160}), Tone::Go, Line::Continue, [&crate] {
            crate.CloseScavenge();
        }).object;
}

} // namespace game::scenes
