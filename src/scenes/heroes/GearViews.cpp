/*
 * Builds the editor's weapons and armour views from the same two columns: a catalogue with tabs
 * over a list, and under the model the details of the gear with the order of the list. Each view
 * carries a roster that receives the list, the labels and the dropdown. A press on a tab reaches
 * the roster as a number cast to the gear's type, and a change of the order makes it sort again.
 * Weapons share a single list, while armour has one for each slot. The columns are mirrored: the
 * weapons' catalogue stands at the right, the armour's at the left.
 */
#include "heroes/ArmourRoster.h"
#include "heroes/EditHero.h"
#include "heroes/WeaponRoster.h"
#include "scenes/heroes/Captions.h"
#include "scenes/heroes/EditorViews.h"
#include "scenes/templates/GearRows.h"

#include <array>

namespace game::scenes::hero_editor {

using namespace kit;
using namespace caption;

namespace {

// Together with the info column this takes 0.985 of the width; the rest is the gap between the
// two.
constexpr float kListShare = 0.52f;
constexpr float kInfoShare = 0.465f;
constexpr float kLegendHeight = 124;
constexpr int kWeaponOrders = 6;
constexpr int kArmourOrders = 3;

/// The column under the model: what is worn or carried, what that does, and the order of the list.
struct InfoColumn {
    // These refer to parts of the column just built, which the scene keeps; the struct only
    // carries them to the roster.
    engine::Label& header;
    engine::Label& info;
    engine::Dropdown& order;
};

/// What one of the icons on a row stands for.
struct Key {
    // Read while the legend is being built and not kept afterwards.
    const char* icon;
    Line meaning;
};

void AddLegend(SceneObject& well, std::initializer_list<Key> keys)
{
    constexpr Vec2 kKeySize{312, kLegendHeight / 2};
    constexpr float kIconSize = 46;
    // Two keys stand side by side, so the weapons' four fill two rows of 62, the whole 124.
    SceneObject& legend = AddGrid(well, "Legend", BottomBand(kLegendHeight, 12, 12), kKeySize, 2, 0);
    // The armour has only two keys, a single row, which this sets down at the foot instead of
    // leaving a gap under it.
    legend.Get<engine::Layout>().verticalAlign = engine::VerticalAlign::Bottom;
    for (const Key& key : keys) {
        SceneObject& entry = AddBox(legend, "Key", Center(kKeySize));
        AddIcon(entry, "Icon", Left(Vec2(kIconSize)), key.icon);
        // A key is read once and then remembered, so it steps back behind the effects above it.
        AddLabel(entry, "Meaning", Fill({kIconSize + 6, 0, 0, 0}), key.meaning, text::kQuietBody.Left().OneLine());
    }
}

// The left edge is a fraction of the view's width: 0 for the weapons, 1 - 0.465 = 0.535 for the
// armour.
InfoColumn AddInfoColumn(SceneObject& view, float left, int orders, std::initializer_list<Key> keys)
{
    SceneObject& column = AddBox(view, "Info", Pillar(left, left + kInfoShare, kBelowFigure, kTabRoom));
    // The bottom inset keeps the dropdown's height and 16 more free, since the dropdown is a
    // sibling of the well and not inside it.
    SceneObject& well = AddPanel(column, "Details", Fill({0, 0, 0, kTouchSize + 16}), PanelLook::Well);
    AddLegend(well, keys);
    engine::Dropdown& order = AddDropdown(column, "SortOrder", BottomBand(kTouchSize), orders, kSortBy);
    // The column has the width for the order's words at the body's size.
    for (engine::Label* words : {&*order.caption, &order.placeholder->Get<engine::Label>(), &*order.itemLabel}) {
        words->SetFontSize(kBodyTextSize);
    }
    // The effects fill what the other two leave: the header ends at 8 + 100 = 108 and they start
    // at 112; the legend reaches 12 + 124 = 136 above the foot and they stop at 140. A taller
    // legend moves them by itself, a taller header does not.
    return {AddLabel(well, "Header", TopBand(100, 8, kGap / 2), {}, text::kBody.Outlined().Tinted(color::kGold)),
            AddLabel(well, "Effects", Fill({kGap, 112, kGap, kLegendHeight + 16}), {}, text::kBody.Top()), order};
}

SceneObject& AddCatalogueColumn(SceneObject& view, float left)
{
    // Starts at the view's very top, beside the model, which the info column has to stay under.
    SceneObject& well = AddPanel(view, "Catalogue", Pillar(left, left + kListShare, 0, kTabRoom), PanelLook::Well);
    return AddBox(well, "Inside", Fill(10));
}

// Leaves room for the tabs above and returns the rows' parent, not the list view around it.
SceneObject& AddGearList(SceneObject& column, std::string name)
{
    return AddListView(column, std::move(name), Fill({0, kTouchSize + 16, 0, 0}),
                       {.directChild = true, .spacing = kGap / 2, .stretchesRows = true})
        .content;
}

} // namespace

void AddWeaponsView(SceneObject& body, EditHero& editor)
{
    SceneObject& view = AddBox(body, "WeaponsView");
    view.SetActive(false);
    auto& roster = view.Add<WeaponRoster>();
    roster.editHeroScript = editor;
    roster.weaponPanel = WeaponRowTemplate();

    SceneObject& column = AddCatalogueColumn(view, 1 - kListShare);
    // The tab's position is cast straight to the weapon type, so the tabs have to stand in the
    // order of that enum: the third tab, number 2, asks for the type with the value 2.
    const Tabs tabs = AddTabs(column, "Categories", TopBand(kTouchSize),
                              {{"PistolTab", {}, "heroes/pistol"},
                               {"ShotgunTab", {}, "heroes/shotgun"},
                               {"SmgTab", {}, "heroes/smg"},
                               {"AssaultTab", {}, "heroes/assault"},
                               {"RifleTab", {}, "heroes/rifle"},
                               {"HmgTab", {}, "heroes/hmg"},
                               {"SpecialTab", {}, "heroes/special"}},
                              [&roster](int tab) { roster.ChangeWeaponList(static_cast<WeaponType>(tab)); });
    // Stores the buttons at the same numbers as the tabs; one more tab than the roster has places
    // for would throw here.
    for (std::size_t i = 0; i < tabs.buttons.size(); ++i) {
        roster.weaponMenuButton.at(i) = tabs.buttons.at(i).button;
    }
    roster.weaponList = AddGearList(column, "WeaponList");

    const InfoColumn info = AddInfoColumn(view, 0, kWeaponOrders,
                                          {{"icons/damage", Line::SortByDamage},
                                           {"icons/burst", Line::SortByBurst},
                                           {"icons/range", Line::SortByRange},
                                           {"icons/weight", Line::SortByWeight}});
    roster.weaponName = info.header;
    roster.weaponInfoTxt = info.info;
    roster.reorderButtonScript = info.order;
    // The chosen number is dropped, as the roster already holds the dropdown itself.
    info.order.onChanged.Add([&roster](int) { roster.SortChildren(); });

    editor.weapons = view;
    editor.weaponRosterScript = roster;
    // Copies the roster's reference, so the list has to be built and stored before this.
    editor.weaponList = roster.weaponList;
}

void AddArmourView(SceneObject& body, EditHero& editor)
{
    SceneObject& view = AddBox(body, "ArmourView");
    view.SetActive(false);
    auto& roster = view.Add<ArmourRoster>();
    roster.editHeroScript = editor;
    roster.armourPanel = ArmourRowTemplate();

    SceneObject& column = AddCatalogueColumn(view, 0);
    const Tabs tabs = AddTabs(column, "Slots", TopBand(kTouchSize),
                              {{"HelmetTab", {}, "icons/helmet"},
                               {"VestTab", {}, "icons/vest"},
                               {"LegsTab", {}, "icons/legs"},
                               {"BeltTab", {}, "icons/belt"},
                               {"BackpackTab", {}, "icons/backpack"}},
                              [&roster](int tab) { roster.ChangeArmourList(static_cast<ArmourType>(tab)); });
    // In the order of the tabs above, because the loop pairs a button and a list by their number
    // alone.
    const std::array listNames{"HelmetList", "VestList", "LegsList", "BeltList", "BackpackList"};
    for (std::size_t i = 0; i < listNames.size(); ++i) {
        SceneObject& list = AddGearList(column, listNames.at(i));
        // The list at hand is the rows' parent, so the whole view is switched through its own
        // parent. Only the helmets' starts switched on.
        list.Parent()->SetActive(i == 0);
        roster.tabs.at(i) = {tabs.buttons.at(i).button, list};
    }

    const InfoColumn info = AddInfoColumn(view, 1 - kInfoShare, kArmourOrders,
                                          {{"icons/defence", Line::SortByDefence}, {"icons/accuracy", kAccuracy}});
    roster.armourName = info.header;
    roster.gearInfoTxt = info.info;
    roster.reorderButtonScript = info.order;
    info.order.onChanged.Add([&roster](int) { roster.SortChildren(); });

    editor.armour = view;
    editor.armourRosterScript = roster;
    // The helmets' list, the one left on by the loop, which has to run first.
    editor.armourList = roster.tabs.front().list;
}

} // namespace game::scenes::hero_editor
