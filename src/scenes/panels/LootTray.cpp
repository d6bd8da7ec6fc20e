/*
 * Builds the tray that loot cards are dealt into, and the cards themselves. The tray hands back
 * references to its parts, among them a scrolling row for cards at rest and a stage for cards in
 * flight. LootCardTemplate() wraps a function that draws a card and adds the bounce and the sound.
 * The row's spacing and the bounce's scale rest on one constant, so that they stay in step.
 */
#include "scenes/panels/LootTray.h"

#include "core/effects/ItemBounceIn.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "missions/LootHandOut.h"
#include "missions/ResourcePanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"
#include "scenes/templates/GearRows.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr Vec2 kTraySize{kSafeWidth, 860};
constexpr float kRibbonOverhang = kRibbonHeight / 3;

/// Cards rest in the row smaller than they are drawn, so that four fit side by side.
constexpr float kRestingScale = 0.76f;
// The row lays cards out at full width, but at 0.76 a card 100 wide leaves 24 units blank, 12 on
// each side. Taking that off the spacing, and half of it off the padding, leaves 14 units between
// drawn cards and 10 at the ends.
constexpr float kUnusedWidth = kLootCardSize.x * (1 - kRestingScale);

void BuildAmountCard(SceneObject& root, std::string_view icon, Line title, engine::Color glow)
{
    engine::UiRect::Of(root).Place(Center(kLootCardSize));
    AddPanel(root, "Card", Fill(), PanelLook::Raised);
    AddLabel(root, "Name", TopBand(70, 20, 20), title, text::kHeading.Size(48).OneLine());
    AddImage(root, "Rays", Center(Vec2(300), {0, 6}), "kit/rays", glow.WithAlpha(0.55f));
    AddIcon(root, "Icon", Center(Vec2(190), {0, 6}), icon);
    root.Add<ResourcePanel>().panelQty = AddLabel(root, "Amount", BottomBand(90, 24, 20), {}, text::kNumber.Size(76));
}

} // namespace

// The stage has no size and sits at -kLootPanelY within the tray, so its origin is the screen's
// middle once the tray's own middle is at kLootPanelY.
LootTray AddLootTray(SceneObject& parent, std::string name)
{
    constexpr Vec2 kParked{0, -1900};
    SceneObject& panel = AddPanel(parent, std::move(name), Center(kTraySize, kParked));
    engine::Label& header = AddRibbon(panel, {}, 900, -kRibbonOverhang).title;

    SceneObject& well = AddPanel(panel, "Well", MiddleBand(400, 90, kGap + 8), PanelLook::Well);
    const ListView row =
        AddListView(well, "Cards", Fill({8, 12, 8, 12}),
                    {.axis = engine::Axis::Horizontal, .spacing = 14 - kUnusedWidth, .padding = 10 - kUnusedWidth / 2});
    // Neighbours must not move while a card bounces.
    row.content.Get<engine::Layout>().countsScale = false;
    engine::Label& result = AddLabel(panel, "Text", BottomBand(250, kMargin, kMargin));

    // Cards fly in the coordinates of the screen.
    SceneObject& stage = AddBox(panel, "Stage", Center(Vec2(0), {0, -kLootPanelY}));
    return {panel, header, result, stage, row.scroll};
}

float LootTrayTop()
{
    // Turns a height above the canvas's middle into a distance from its top: half the canvas, less
    // the tray's middle, half its 860 units and the ribbon's overhang.
    return engine::Screen::kCanvasHeight / 2 - kLootPanelY - kTraySize.y / 2 - kRibbonOverhang;
}

engine::Template LootCardTemplate(const std::string& name, const engine::Template::Builder& build)
{
    // `name` and `build` are copied, because the template may run this after the caller's
    // arguments are gone.
    return {name, [name, build](SceneObject& root) {
                build(root);
                root.SetActive(false);
                auto& bounce = root.AddDisabled<ItemBounceIn>();
                bounce.itemName = name;
                bounce.scaleSize = kRestingScale;
                bounce.sfxSource = root.Add<engine::AudioSource>(engine::AudioClip("ui/loot_card"));
            }};
}

void BuildExperienceCard(SceneObject& root)
{
    BuildAmountCard(root, "icons/xp", caption::kExperienceCard, color::kEnergy);
}

void BuildResourcesCard(SceneObject& root)
{
    BuildAmountCard(root, "icons/resources", caption::kResourcesTitle, color::kResources);
}

void BuildGoldCard(SceneObject& root)
{
    BuildAmountCard(root, "icons/gold", caption::kGoalGoldCard, color::kGold);
}

} // namespace game::scenes
