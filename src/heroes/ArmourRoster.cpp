/*
 * Lists the armour catalogue one slot at a time and marks which pieces are owned and which one the
 * edited hero wears. Changing the tab moves shown_, builds the rows if the list is still empty,
 * and then lets UpdateArmour mark, describe, and sort or scroll them. Rows stay once built, so
 * later visits only refresh their marks. An empty selectedArmourPanel tells UpdateArmour that the
 * tab has just been opened. During the belt steps of the tutorial, TutorialAllows can hold back
 * both the tab change and the list.
 */
#include "heroes/ArmourRoster.h"

#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "heroes/ArmourPanel.h"
#include "heroes/ArmourScript.h"
#include "heroes/EditHero.h"
#include "heroes/Gear.h"
#include "heroes/Markup.h"
#include "heroes/ScrollRectExt.h"
#include "missions/Rows.h"
#include "missions/SquadSetup.h"
#include "missions/TutorialSteps.h"

#include <tuple>

namespace game {

namespace {

// The values follow the options that OnActivate gives the dropdown, since SortChildren reads the
// chosen index as one of them.
enum Order { kByName, kByDefence, kByStars };

// Names run upwards, figures downwards, and later members only break ties. By defence, a piece
// with 12 defence and 1 star goes above one with 10 defence and 5 stars; by stars it is the other
// way round. Equal rows give false in both directions, as a sort needs.
bool GoesAbove(int order, const ArmourPanel& a, const ArmourPanel& b)
{
    switch (order) {
    case kByName:
        return engine::CompareNames(a.panelName->Text(), b.panelName->Text()) < 0;
    case kByDefence:
        return std::tie(a.armourDef, a.starType, a.rarity) > std::tie(b.armourDef, b.starType, b.rarity);
    default:
        return std::tie(a.starType, a.rarity, a.armourDef) > std::tie(b.starType, b.rarity, b.armourDef);
    }
}

// Zero or less gives an empty string, so Effects can join the lines without checking each one.
std::string Protection(float percent, Line attack)
{
    if (percent <= 0) {
        return "";
    }
    return markup::Colored("green", fmt::format("-{}%", engine::FloatText(percent))) + " " + LineText(attack) + "<br>";
}

std::string Effects(const ArmourScript& armour)
{
    std::string text = Protection(armour.scream, Line::ScreamDamage) + Protection(armour.gas, Line::GasDamage) +
                       Protection(armour.stomp, Line::StompDamage);
    if (armour.classBonus != ClassType::none) {
        const std::string heroClass = engine::UpperCase(Constants::classNames.Text(armour.classBonus));
        // The 5 is written out here because the record holds only the class, so a change to the
        // bonus has to be made in this text too.
        text += markup::Colored("green", "+5%") + " " +
                LineText(Line::ClassBonus, " " + heroClass + " " + LineText(Line::ClassBonusTail) + "<br>");
    }
    if (armour.armourType == ArmourType::pack) {
        text += LineText(Line::BackpackSlot) + "<br>";
    } else if (armour.armourType == ArmourType::equip) {
        text += LineText(Line::BeltSlot) + "<br>";
    }
    return text;
}

} // namespace

void ArmourRoster::OnActivate()
{
    reorderButtonScript->SetOptions(
        {LineText(Line::SortByName), LineText(Line::SortByDefence), LineText(Line::SortByStars)});
    Restyle(*reorderButtonScript->itemLabel);
    UpdateButtons();
    // A familiar gets no armour rows.
    if (!editHeroScript->rosterHero->IsFamiliar()) {
        SwitchArmourList();
    }
    if (squad_tutorial::IsAt(squad_tutorial::kOpenBelts)) {
        // UpdateButtons has to run again after this call, so that the tabs other than the shown
        // one can be tapped for the belt step.
        SquadSetup::Instance->DisableAllButtons();
        ShownList().Parent()->Get<engine::ScrollView>().vertical = false;
        UpdateButtons();
        SquadSetup::Instance->ShowTutorialHint();
    }
}

void ArmourRoster::ChangeArmourList(ArmourType slot)
{
    // A refused tab returns before the click sound and leaves the shown list as it was.
    if (!TutorialAllows(slot)) {
        return;
    }
    PlaySound(Sound::Click);
    ShownList().Parent()->SetActive(false);
    // ShownList follows shown_, so the old list is switched off before this line and the new one
    // switched on after it.
    shown_ = slot;
    ShownList().Parent()->SetActive(true);
    if (slot == ArmourType::equip) {
        // The step moves on before SwitchArmourList runs, because that method shows the next hint
        // only at kWearBelt.
        SquadSetup::Instance->AdvanceTutorial(squad_tutorial::kOpenBelts, squad_tutorial::kWearBelt);
    }
    UpdateButtons();
    SwitchArmourList();
}

engine::SceneObject& ArmourRoster::ShownList() const
{
    // The slot's number is the index, so the tabs must be filled in the order of ArmourType.
    return *tabs.at(static_cast<std::size_t>(shown_)).list;
}

// The tutorial lets the player stray from the helmets once; after that only the belts open.
bool ArmourRoster::TutorialAllows(ArmourType slot) const
{
    // At kOpenBelts a tap on body passes while head is shown; from body, legs is then refused and
    // equip passes.
    const bool onlyBelts = (squad_tutorial::IsAt(squad_tutorial::kOpenBelts) && shown_ != ArmourType::head) ||
                           squad_tutorial::IsAt(squad_tutorial::kWearBelt);
    return !onlyBelts || slot == ArmourType::equip;
}

void ArmourRoster::UpdateButtons() const
{
    for (const Tab& tab : tabs) {
        tab.button->SetInteractable(tab.list != &ShownList());
    }
    editHeroScript->armourList = ShownList();
}

// When the tutorial refuses the shown slot, only the heading is set, and no rows are built or
// marked.
void ArmourRoster::SwitchArmourList()
{
    if (!TutorialAllows(shown_)) {
        ShowCategory();
        return;
    }
    if (ShownList().ChildCount() == 0) {
        CreateArmourList();
    }
    // Clearing the selection makes UpdateArmour treat the tab as freshly shown, so a chosen sort
    // order is applied again.
    selectedArmourPanel = nullptr;
    UpdateArmour();
    if (squad_tutorial::IsAt(squad_tutorial::kWearBelt)) {
        SquadSetup::Instance->ShowTutorialHint();
    }
}

void ArmourRoster::CreateArmourList() const
{
    for (const engine::Template& piece : Squad().ArmourList(shown_)) {
        engine::SceneObject& row = armourPanel.Copy(ShownList());
        const auto& armour = piece.Get<ArmourScript>();
        row.SetName("Armour" + std::to_string(armour.armourID));
        row.Get<ArmourPanel>().Show(armour);
        row.SetActive(true);
    }
}

void ArmourRoster::UpdateArmour()
{
    // Read before the loop, which may itself select a row and so hide that the tab was just
    // opened.
    const bool freshlyShown = !selectedArmourPanel;
    const int worn = WornPiece(*editHeroScript->rosterHero, shown_);
    // The heading starts as the slot's name and is replaced only if a row turns out to be worn.
    // With nothing in the slot, the slot's name stays.
    ShowCategory();
    for (engine::SceneObject* object : ShownList().Children()) {
        const auto& row = object->Get<ArmourPanel>();
        row.ShowOwned(Values().ArmourQty(shown_).at(row.armourID) != kNotOwned);
        row.ShowEquipped(row.armourID == worn);
        if (row.armourID == worn) {
            DescribeWorn(row);
            selectedArmourPanel = object;
        }
    }
    if (freshlyShown && reorderButtonScript->Value() != engine::Dropdown::kNoChoice) {
        SortChildren();
    } else if (selectedArmourPanel) {
        // With a row already selected, the list only scrolls, so the rows keep their places while
        // the player tries on pieces.
        ScrollRectExt::SnapTo(*selectedArmourPanel);
    }
}

void ArmourRoster::ShowCategory() const
{
    ShowText(*armourName, engine::UpperCase(Constants::armourCategory.Text(shown_)), TextStyle::Outlined);
    gearInfoTxt->SetText("");
}

void ArmourRoster::DescribeWorn(const ArmourPanel& row) const
{
    ShowText(*armourName, LineText(Line::Equipped, ": " + row.panelName->Text()), TextStyle::Outlined);
    ShowText(*gearInfoTxt, Effects(Squad().Armour(shown_, row.armourID)));
}

void ArmourRoster::SortChildren() const
{
    // UpdateArmour also sorts through this method, so the click sounds when a tab opens with an
    // order chosen.
    PlaySound(Sound::Click);
    const int order = reorderButtonScript->Value();
    ScrollRectExt::ReverseRows(ShownList());
    SortRows<ArmourPanel>(ShownList(), [order](const auto& a, const auto& b) { return GoesAbove(order, a, b); });
    // Sorting moves the rows, so the selected one has to be scrolled to again.
    if (selectedArmourPanel) {
        ScrollRectExt::SnapTo(*selectedArmourPanel);
    }
}

} // namespace game
