/*
 * Builds the list of heroes, switched off, with a dropdown that sorts it and a button that asks
 * SquadSetup for the briefing. The list starts empty: SquadRoster gets the scroller, the content
 * object and the row template with which to fill it.
 */
#include "missions/SquadRoster.h"
#include "missions/SquadSetup.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"
#include "scenes/panels/RosterRow.h"
#include "scenes/roster/RosterPanels.h"

namespace game::scenes {

using namespace kit;

void AddHeroList(SceneObject& area, SquadSetup& setup)
{
    SceneObject& panel = AddPanel(area, "HeroList", Fill());
    panel.SetActive(false);
    setup.squadRoster = panel;
    auto& roster = panel.Add<SquadRoster>();

    constexpr Vec2 kToolSize{500, kTouchSize};
    constexpr Vec2 kToolInset{32, 32};
    roster.reorderButtonScript =
        AddDropdown(panel, "SortDropdown", TopLeft(kToolSize, kToolInset), SquadRoster::kOrders, caption::kSortHeroes);
    // The chosen index is dropped here. SquadRoster holds the dropdown in reorderButtonScript, so
    // the field has to be set before this line.
    roster.reorderButtonScript->onChanged.Add([&roster](int) { roster.SortChildren(); });
    roster.missionDetailsButton = AddButton(
                                      panel, "BriefingButton", TopRight(kToolSize, kToolInset), Tone::Neutral,
                                      caption::kBriefing, [&setup] { setup.ShowMissionDetails(); }, "icons/briefing")
                                      .object;

    const ListView list =
        AddListView(panel, "Heroes", Fill({kGap, 182, kGap, 32}), {.spacing = 12, .stretchesRows = true});
    roster.scrollPanelRectScript = list.scroll;
    roster.rosterList = list.content;
    roster.rosterPanel = RosterRowTemplate();
}

} // namespace game::scenes
