/*
 * Builds the hero list when the screen opens and discards its rows when it closes. UpdateRoster
 * repaints the existing rows without rebuilding them: first the values, buttons and highlight of
 * each row, then the tutorial's restrictions on top. Sorting merely moves the rows within their
 * parent.
 */
#include "missions/SquadRoster.h"

#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Text.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "missions/RosterPanel.h"
#include "missions/Rows.h"
#include "missions/SquadSetup.h"
#include "missions/TutorialSteps.h"

#include <array>

namespace game {

namespace {

using squad_tutorial::IsAt;

// The position in this array is the option's number in the dropdown, so the entries must stay in
// line with the order constants that GoesBefore switches on.
constexpr std::array<Line, SquadRoster::kOrders> kOrderLines{Line::SortBySquad, Line::SortHeroesByClass,
                                                             Line::SortHeroesByName, Line::SortHeroesByRank,
                                                             Line::SortHeroesByPower};

// Each test is strict, so equal heroes go neither way and the stable sort keeps their present
// order. Sorting by name and then by class leaves the names in order within each class.
bool GoesBefore(int order, SquadHero& a, SquadHero& b)
{
    switch (order) {
    case SquadRoster::kBySquad:
        return a.inSquad > b.inSquad;
    case SquadRoster::kByClass:
        return a.classType < b.classType;
    case SquadRoster::kByName:
        return engine::CompareNames(a.heroName, b.heroName) < 0;
    case SquadRoster::kByRank:
        return a.rank > b.rank;
    case SquadRoster::kByPower:
        return Squad().GetPower(a) > Squad().GetPower(b);
    default:
        // With an unknown order all heroes count as equal, and the rows stay where they are.
        return false;
    }
}

void Allow(const engine::Ref<engine::SceneObject>& button, bool allowed)
{
    button->Get<engine::Button>().SetInteractable(allowed);
}

void ShowButtons(const RosterPanel& row)
{
    const SquadHero& hero = *row.rosterHero;
    // A row shows one of three buttons: remove for a squad member, med bay for a recovering hero,
    // add for the others. Squad membership wins over a med bay entry.
    const bool recovering = !hero.IsInSquad() && !hero.medBay.empty();
    row.addButton->SetActive(!hero.IsInSquad() && !recovering);
    row.removeButton->SetActive(hero.IsInSquad());
    row.medBayButton->SetActive(recovering);
    row.editButton->SetActive(true);
    row.tintBar->SetActive(!hero.IsInSquad());

    // The tutorial is about the first hero.
    const bool guided = IsAt(squad_tutorial::kAddHero) || IsAt(squad_tutorial::kOpenEditor);
    // While guided, the hero with rosterID 0 is the only one who can be added, and the remove and
    // edit buttons are locked on all rows.
    Allow(row.addButton, !guided || hero.rosterID == 0);
    Allow(row.removeButton, !guided);
    Allow(row.editButton, !guided);
}

} // namespace

void SquadRoster::OnCreate()
{
    reorderButtonScript->SetValue(engine::Dropdown::kNoChoice);
}

void SquadRoster::OnActivate()
{
    for (int order = 0; order < kOrders; ++order) {
        reorderButtonScript->SetOptionText(order, LineText(kOrderLines.at(order)));
    }
    Restyle(*reorderButtonScript->itemLabel);
    SquadSetup::Instance->groupOpen = Object();

    for (const HeroPtr& hero : Values().playerRoster) {
        if (!hero->IsCandidate()) {
            AddRow(hero);
        }
    }
    UpdateRoster();
}

void SquadRoster::OnDeactivate()
{
    DiscardRows(*rosterList);
}

void SquadRoster::AddRow(const HeroPtr& hero) const
{
    // A hero in the med bay cannot hold a place. His squad marks are dropped before the row is
    // painted, so ShowButtons offers the med bay button and not the remove button.
    if (!hero->medBay.empty()) {
        hero->inSquad = SquadHero::kInRoster;
        hero->squadMember = SquadHero::kNone;
    }
    engine::SceneObject& row = rosterPanel.Copy(rosterList);
    row.SetName("Hero" + std::to_string(hero->rosterID));
    row.Get<RosterPanel>().Show(hero);
    // Switched on last, when the copy already shows its hero.
    row.SetActive(true);
}

std::vector<RosterPanel*> SquadRoster::Rows() const
{
    std::vector<RosterPanel*> rows;
    for (const engine::SceneObject* row : rosterList->Children()) {
        rows.push_back(&row->Get<RosterPanel>());
    }
    return rows;
}

void SquadRoster::UpdateRoster()
{
    // Compared by pointer, so the slot must hold the very object from the roster. A null slot
    // selects no row, since each row has a hero.
    const HeroPtr& selected = Squad().playerSquad.at(SquadSetup::Instance->selectedSlot);
    for (RosterPanel* row : Rows()) {
        const bool isSelected = row->rosterHero == selected;
        row->ShowNameAndPower();
        ShowButtons(*row);
        row->highlight->SetActive(isSelected);
        row->SetAlpha(isSelected ? RosterPanel::kSelectedAlpha : RosterPanel::kRestingAlpha);
        if (isSelected) {
            SnapTo(row->Object());
        }
    }
    // Must come last, because ShowButtons has just set the buttons of every row and would undo the
    // tutorial's locks.
    ApplyTutorial();
}

void SquadRoster::ApplyTutorial() const
{
    const SquadSetup& setup = *SquadSetup::Instance;
    // Two steps lock all buttons, whereas kAddHero merely stops the scrolling and leaves the
    // buttons as ShowButtons set them.
    const bool locksAll = IsAt(squad_tutorial::kOpenEditor) || IsAt(squad_tutorial::kStartMission);
    const bool guided = locksAll || IsAt(squad_tutorial::kAddHero);
    scrollPanelRectScript->vertical = !guided;
    if (locksAll) {
        scrollPanelRectScript->SetVerticalPosition(1);
        setup.DisableAllButtons();
    }
    // Comes after DisableAllButtons, which would otherwise lock this button again. The check for
    // an empty list guards front().
    if (const auto rows = Rows(); IsAt(squad_tutorial::kOpenEditor) && !rows.empty()) {
        Allow(rows.front()->editButton, true);
    }
    if (guided) {
        setup.ShowTutorialHint();
    }
}

void SquadRoster::SnapTo(engine::SceneObject& row) const
{
    // Rows may have been added in this same call from OnActivate, so the layout is brought up to
    // date before Reveal relies on their positions.
    engine::LayOutNow(Object());
    scrollPanelRectScript->Reveal(row);
}

void SquadRoster::SortChildren() const
{
    // The chosen order is read once, when the comparison is made, and holds for the whole sort.
    SortRows<RosterPanel>(*rosterList,
                          [order = reorderButtonScript->Value()](const RosterPanel& a, const RosterPanel& b) {
                              return GoesBefore(order, *a.rosterHero, *b.rosterHero);
                          });
}

} // namespace game
