/*
 * Builds the inventory in three arrangements, for the base, the roster and a battle, from shared
 * pieces that each fill some fields of one InventoryMenu. Taps go back to that menu, which the
 * handlers hold by reference, so it must live as long as they can be called. The base and the
 * roster get the stock lists, the roster and the battle get the slot rows, and the base alone gets
 * the full item description. The target buttons for squad members and traps come from a helper of
 * their own and carry a SquadButtonIcon.
 */
#include "scenes/panels/InventoryScreen.h"

#include "engine/audio/AudioSource.h"
#include "heroes/GearPanel.h"
#include "heroes/InventoryItemDescPanel.h"
#include "heroes/InventoryMenu.h"
#include "heroes/ItemPanel.h"
#include "heroes/SquadButtonIcon.h"
#include "missions/SquadSetup.h"
#include "scenes/heroes/Captions.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/GearRows.h"

namespace game::scenes {

using namespace kit;
using namespace caption;

namespace {

constexpr float kPadding = 36;
constexpr float kSlotSize = 180;
// The slots stand at the foot of a row, and the 64 units above them hold the 60-unit counter.
constexpr float kSlotRowHeight = kSlotSize + 64;
constexpr float kListHeight = kLootCardSize.y + 2 * kGap;
constexpr float kHintHeight = 64;
constexpr float kTextFlutter = 1.12f;

// The face itself is the button. The remove mark is a child of the item's icon, so it moves with
// it, while the plus of an empty slot hangs on the face. The mark starts switched off and the plus
// on.
void AddSlot(SceneObject& row, int index, Action onTap)
{
    engine::Image& face =
        AddImage(row, "Slot" + std::to_string(index), Sized(kSlotSize, kSlotSize), "heroes/slotEmpty", kIdleTint);
    face.takesTaps = true;
    MakeButton(face.Object(), std::move(onTap));
    SceneObject& icon = AddIcon(face.Object(), "Item", Fill(18)).Object();
    SceneObject& mark =
        AddImage(icon, "RemoveMark", TopRight(Vec2(60), Vec2(-28)), "kit/disc", color::kRefuse).Object();
    AddIcon(mark, "Minus", Fill(12), "icons/minus");
    mark.SetActive(false);
    AddIcon(face.Object(), "Empty", Center(Vec2(70)), "icons/plus").SetAlpha(0.45f);
}

// `top` is a running position: addRow captures it by reference and moves it down, so the order of
// the calls is the order on screen. A row is 180 + 64 = 244 tall, and the pack's starts 244 + 8 =
// 252 below the belt's.
void AddSlotRows(SceneObject& window, float top, InventoryMenu& menu)
{
    const auto addRow = [&](const std::string& name, InventoryMenu::Shelf& shelf, std::string_view carrier,
                            void (InventoryMenu::*use)(int)) {
        SceneObject& band = AddBox(window, name + "Loadout", Top({kSafeWidth, kSlotRowHeight}, {0, top}));
        top += kSlotRowHeight + 8;
        AddIcon(band, "Carrier", BottomLeft(Vec2(120), {0, 30}), carrier);
        shelf.counter = AddLabel(band, "Counter", TopBand(60), {}, text::kHeading.Size(48).OneLine());
        AddFlutter(shelf.counter->Object(), kTextFlutter);
        // The 130 units left free beside the slots hold the 120-unit carrier icon.
        SceneObject& row = AddRow(band, name + "Slots", BottomRight({kSafeWidth - 130, kSlotSize}), 20);
        row.Add<engine::UiGroup>();
        for (int slot = 0; slot < InventoryMenu::kSlots; ++slot) {
            // `use` and `slot` are copied, as both are gone by the time a slot is tapped.
            AddSlot(row, slot, [&menu, use, slot] { (menu.*use)(slot); });
        }
        shelf.slots = row;
    };
    addRow("Equip", menu.equip, "icons/belt", &InventoryMenu::UseEquip);
    addRow("Pack", menu.pack, "icons/backpack", &InventoryMenu::UsePack);
    menu.slotSprites = {engine::Sprite("heroes/slotEmpty"), engine::Sprite("heroes/slotLoaded")};
}

void BuildEntry(SceneObject& root)
{
    // Must come first: the ItemPanel and the Button fetched below are expected on the card it
    // builds.
    BuildItemCard(root);
    auto& entry = root.Get<ItemPanel>();
    entry.audioSource = root.Add<engine::AudioSource>();
    root.Get<engine::Button>().onClick.Add([&entry] { entry.AddItemToSquad(); });
}

/// The two tabs and the shop's button, the list beneath them, and the hint beneath that.
void AddStock(SceneObject& window, float top, InventoryMenu& menu)
{
    constexpr float kShopWidth = 330;
    // The height adds up the tab bar, 12 units, the shelf, 6 more units and the hint, so a change
    // to one of these parts must be matched here.
    SceneObject& stock =
        AddBox(window, "Stock", TopBand(kTouchSize + 12 + kListHeight + kHintHeight + 6, top, kPadding));
    SceneObject& bar = AddBox(stock, "Bar", TopBand(kTouchSize));
    const Tabs tabs = AddTabs(bar, "Kinds", Fill({0, 0, kShopWidth + kGap, 0}),
                              {{"EquipTab", Line::EquipTab, {}}, {"PackTab", Line::PackTab, {}}},
                              [&menu](int tab) { tab == 0 ? menu.EquipButton() : menu.PackButton(); });
    AddButton(
        bar, "GetMoreButton", Right({kShopWidth, kTouchSize}), Tone::Gold, kGetMore,
        [&menu] { menu.GetMoreInventory(); }, "icons/shop");

    SceneObject& well = AddPanel(stock, "Shelf", TopBand(kListHeight, kTouchSize + 12), PanelLook::Well);
    // Gives one shelf its tab, its list, the parent of its entries and its empty text. Both lists
    // fill the same well, so they lie on each other unless one is switched off.
    const auto addList = [&](std::string name, InventoryMenu::Shelf& shelf, const Button& tab) {
        const ListView list =
            AddListView(well, std::move(name), Fill(8), {.axis = engine::Axis::Horizontal, .padding = 16});
        shelf.tab = tab.button;
        shelf.list = list.scroll;
        shelf.entries = list.content;
        shelf.emptyText = AddLabel(list.object, "Empty", Fill(kMargin), kNoItems, text::kQuiet.Size(50)).Object();
    };
    addList("EquipList", menu.equip, tabs.buttons.at(0));
    addList("PackList", menu.pack, tabs.buttons.at(1));
    menu.inventoryPanel = engine::Template("Item", BuildEntry);

    menu.addText = AddLabel(stock, "AddHint", BottomBand(kHintHeight, 0, kMargin), {}, text::kSmall.OneLine());
    AddFlutter(menu.addText->Object(), kTextFlutter);
}

void AddTitle(SceneObject& window, InventoryMenu& menu, const Words& title)
{
    // The menu keeps the title's label, so a header built with empty words can still be filled
    // later.
    const TitleBar header = AddHeader(window, title);
    menu.inventoryHeaderTxt = header.title;
    menu.closeButton = AddCloseButton(header.object, [&menu] { menu.Close(); }).object;
    menu.closeButton->SetName("CloseInventory");
}

void AddItemDescription(SceneObject& window, InventoryMenu& menu)
{
    SceneObject& well = AddPanel(window, "About", BottomBand(520, kPadding, kPadding), PanelLook::Well);
    menu.noItemYetTxt = AddLabel(well, "NoItemYet", Fill(kMargin), kNoItemChosen, text::kQuiet.Size(50)).Object();

    SceneObject& object = AddBox(well, "Description", Fill(kMargin));
    auto& panel = object.Add<InventoryItemDescPanel>();
    panel.boxSetSprite = {engine::Sprite("heroes/frame"), engine::Sprite("heroes/frameStrike")};
    // The frame has to exist before the picture, which is placed inside it. It is 340 wide, and
    // the texts start at 380, 40 units clear of it.
    panel.boxSetOfferSprite = AddIcon(object, "Frame", Left(Vec2(340)));
    panel.offerSpriteRendSet = AddIcon(panel.boxSetOfferSprite->Object(), "Picture", Fill(50));
    panel.itemName = AddLabel(object, "Name", Fill({380, 10, 0, 330}), {}, text::kHeading.Left().Tinted(color::kGold));
    panel.itemDesc = AddLabel(object, "Text", Fill({380, 110, 0, 0}), {}, text::kBody.Left().Top());
    menu.itemDescPanel = panel;
}

// Shared by both kinds of target. The caller sets what differs on the returned icon: the inventory
// for a squad member, a flag for a trap.
SquadButtonIcon& BuildTarget(SceneObject& root, float size)
{
    root.SetActive(false);
    engine::UiRect::Of(root).Place(Center(Vec2(size)));
    root.Add<engine::Image>(engine::Sprite("heroes/target"));
    auto& icon = root.Add<SquadButtonIcon>();
    MakeButton(root, [&icon] { icon.TapButton(); });
    return icon;
}

} // namespace

// Without slot rows, this menu's `slotSprites`, `slotText` and the shelves' `slots` and `counter`
// are not set here.
InventoryMenu& AddBaseInventory(SceneObject& canvas)
{
    SceneObject& screen = AddScreen(canvas, "Inventory", order::kMenu);
    screen.SetActive(false);
    auto& menu = screen.Add<InventoryMenu>();
    AddDimmer(screen);
    SceneObject& window = AddPanel(screen, "Window", MiddleBand(1440, 0, kGap));
    AddTitle(window, menu, {});
    AddStock(window, kHeaderHeight + kGap, menu);
    AddItemDescription(window, menu);
    return menu;
}

InventoryMenu& AddRosterInventory(SceneObject& canvas, float menuHeight)
{
    // The two rows end 2 * 244 + 8 = 496 below the header, so the hint, at 498, clears them by 2.
    constexpr float kHintTop = kHeaderHeight + 2 * kSlotRowHeight + 10;
    constexpr float kHintRoom = 54;
    constexpr float kHeight = 1420;

    SceneObject& window = AddPanel(canvas, "Inventory", BottomBand(kHeight, menuHeight, kGap / 2));
    window.SetActive(false);
    auto& menu = window.Add<InventoryMenu>();
    AddTitle(window, menu, kInventory);
    // `Instance` is read at the tap and not while the screen is built, so it need not be set
    // before then.
    menu.missionDetails =
        AddIconButton(window, "BriefingButton", TopLeft(Vec2(kTouchSize), {kGap, 16}), "icons/briefing", [] {
            SquadSetup::Instance->ShowMissionDetails();
        }).object;
    AddSlotRows(window, kHeaderHeight, menu);
    menu.slotText =
        AddLabel(window, "SlotHint", TopBand(kHintRoom, kHintTop, kMargin), Line::HintWearGear, text::kQuiet);
    AddStock(window, kHintTop + kHintRoom, menu);
    return menu;
}

InventoryMenu& AddBattleInventory(SceneObject& canvas)
{
    // Slid in, it reaches from the foot of the screen to the top of the board.
    constexpr float kHeight = 1276;
    constexpr Vec2 kPivot{0.5f, 0.48f};
    constexpr float kBelowScreen = -2000;
    SceneObject& window = AddPanel(canvas, "Inventory", MiddleBand(kHeight, kBelowScreen, kGap / 2).WithPivot(kPivot));
    window.SetActive(false);
    auto& menu = window.Add<InventoryMenu>();
    AddTitle(window, menu, kInventory);
    // The rows take up 200 to 696 from the window's top, and the panel below them starts at 1276 -
    // 36 - 480 = 760. No stock is added, so the shelves' tabs and lists and `inventoryPanel` are
    // not set here.
    AddSlotRows(window, 200, menu);

    SceneObject& well = AddPanel(window, "About", BottomBand(480, kPadding, kPadding), PanelLook::Well);
    const TextLook hint = text::kBody.Tinted(color::kGold);
    menu.useText = AddLabel(well, "UseHint", BottomBand(130, kGap, kMargin), {}, hint);
    AddFlutter(menu.useText->Object(), kTextFlutter);
    menu.slotText = AddLabel(well, "SlotHint", Fill(kMargin), Line::HintWearGear, hint);
    // Covers the upper part of the slot hint, which fills the well.
    SceneObject& popUp = AddPanel(well, "ItemPopUp", TopBand(290, kGap, kGap), PanelLook::Raised);
    menu.itemDescription = AddLabel(popUp, "Text", Fill({kMargin, kGap, kMargin, kGap}));
    menu.itemPopUp = popUp;
    return menu;
}

SceneObject& AddSquadUseButton(SceneObject& parent, InventoryMenu& inventory, int lane)
{
    SceneObject& button = parent.AddChild("UseButton" + std::to_string(lane));
    BuildTarget(button, 170).inventoryMenuScript = inventory;
    return button;
}

void BuildTrapButton(SceneObject& root)
{
    root.SetTag(SquadButtonIcon::kTrapTag);
    BuildTarget(root, 120).trapButton = true;
}

} // namespace game::scenes
