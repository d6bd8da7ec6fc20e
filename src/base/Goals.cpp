/*
 * Runs the goals screen, where choosing a tab rebuilds the whole list. GameGoals measures the
 * goals and adds the rows to this screen's content, and the counts on the tabs are then taken from
 * goalStats. Rows call back for a recount after their gold is collected.
 */
#include "base/Goals.h"

#include "base/GameGoals.h"
#include "core/DefaultGameValues.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "missions/OpenOne.h"
#include "missions/Rows.h"

#include <algorithm>
#include <array>

namespace game {

void Goals::OnFirstFrame()
{
    goldTxt->SetText(std::to_string(Values().gold));
    // The first tab opens by the same path as a tap, click sound included.
    TapButton(viewChoice);
}

void Goals::TapButton(int goalsClassNum)
{
    CloseOpenOne(popupActive);
    viewChoice = goalsClassNum;
    PlaySound(Sound::Click);
    for (int tab = 0; tab < kGoalTabCount; ++tab) {
        // The open tab's own button is disabled.
        goalsClass.at(tab).goalsButton->SetInteractable(tab != goalsClassNum);
    }
    ShowText(*goalHeaderTxt, goalsClass.at(goalsClassNum).goalsLanguageTitleNum, TextStyle::Title);

    DiscardRows(*goalsContent);
    Values().gameGoals->ShowGoals(goalsClassNum, *this);
    // The layout is brought up to date before scrolling, because the new rows change the content's
    // height.
    engine::LayOutNow(*goalsContent);
    goalsContent->FindInParents<engine::ScrollView>()->SetVerticalPosition(1);
    // Listing a tab may find goals newly reached.
    CheckUncollectGoalsGroups();
}

void Goals::CheckUncollectGoalsGroups() const
{
    const DefaultGameValues& values = Values();
    std::array<std::ptrdiff_t, kGoalTabCount> uncollected{};
    for (int list = 0; list < kGoalListCount; ++list) {
        // Added up because several lists can share a tab: two lists with 2 and 1 uncollected goals
        // show 3.
        uncollected.at(values.gameGoals->playerGoals.at(list).goalGroupID) +=
            std::ranges::count(values.goalStats.at(list), kGoalReached);
    }
    for (int tab = 0; tab < kGoalTabCount; ++tab) {
        goalsClass.at(tab).uncollectedIcon->SetActive(uncollected.at(tab) > 0);
        ShowText(*goalsClass.at(tab).uncollectedTxt, std::to_string(uncollected.at(tab)), TextStyle::Outlined);
    }
}

void Goals::ShowPopUp(engine::SceneObject& popup)
{
    PlaySound(Sound::Click);
    ToggleOpenOne(popupActive, popup);
}

} // namespace game
