/*
 * Fills a grid with one cell per roster hero when it is shown, then lets the squad screen mark
 * those cells. Cells hold the same shared records as the squad slots, so the selected hero is
 * found by comparing pointers, not contents.
 */
#include "missions/SquadRosterStatic.h"

#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "engine/ui/ScrollView.h"
#include "heroes/ScrollRectExt.h"
#include "missions/Hero_StencilStatic.h"
#include "missions/RosterPanel.h"
#include "missions/SquadSetup.h"

namespace game {

void SquadRosterStatic::OnActivate()
{
    // The cells outlive a hide; without this check each new showing would append the whole roster
    // again.
    if (rosterList->ChildCount() > 0) {
        return;
    }
    for (const HeroPtr& hero : Values().playerRoster) {
        engine::SceneObject& cell = rosterPanel.Copy(rosterList);
        cell.Get<RosterPanel>().rosterHero = hero;
        auto& preview = cell.Get<Hero_StencilStatic>();
        preview.rosterHero = hero;
        preview.SetEnabled(true);
        cell.SetActive(true);
    }
}

void SquadRosterStatic::UpdateRoster() const
{
    constexpr float kRestingAlpha = 0.25f;
    constexpr float kSelectedAlpha = 0.85f;

    const HeroPtr& selected = Squad().playerSquad.at(SquadSetup::Instance->selectedSlot);
    for (const RosterPanel* cell : rosterList->FindAllInChildren<RosterPanel>()) {
        const bool isFree = cell->rosterHero->inSquad == SquadHero::kInRoster;
        // An empty slot holds a blank record of its own, which matches no cell, so the list then
        // stays where it is.
        const bool isSelected = cell->rosterHero == selected;
        cell->addButton->SetActive(isFree);
        cell->removeButton->SetActive(!isFree);
        cell->tintBar->SetActive(!isFree && !isSelected);
        cell->SetAlpha(isSelected ? kSelectedAlpha : kRestingAlpha);
        if (isSelected) {
            const auto& view = *rosterList->FindInParents<engine::ScrollView>();
            rosterList->SetLocalPosition({ScrollRectExt::GetSnapToPos(view, cell->Object()), 0});
        }
    }
}

} // namespace game
