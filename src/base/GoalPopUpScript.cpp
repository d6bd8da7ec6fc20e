/*
 * Sets the pop-up's texts when it is shown and resets it when it closes, ready for its next use.
 * Closing it in the base may also hand out the tutorial's reward.
 */
#include "base/GoalPopUpScript.h"

#include "base/Base.h"
#include "base/EventPopUps.h"
#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "core/Text.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace game {

void GoalPopUpScript::OnActivate()
{
    // Other events leave the title and sign-off as they are.
    if (showEvent && eventNum != kGreetingPopUp) {
        return;
    }
    ShowText(*goalTitle, showEvent ? Line::GreetingTitle : Line::GoalReachedTitle, TextStyle::Title);
    ShowText(*goalSignOff, showEvent ? Line::GreetingSignOff : Line::GoalReachedSignOff);
}

void GoalPopUpScript::Close() const
{
    Object().SetActive(false);
}

void GoalPopUpScript::OnDeactivate()
{
    // While the scene unloads, the panels and the base may be going away too.
    if (engine::World::Current().IsUnloading()) {
        return;
    }
    showEvent = false;
    // Otherwise a later pop-up with fewer names would still show old ones.
    for (const auto& panel : goalPopUpPanel) {
        panel->SetActive(false);
    }
    // Only the base can hand the reward out; elsewhere it waits for the greeting.
    if (InScene(SceneName::BaseScene) && IsGreetingDue()) {
        Values().baseScript->GiveTutorialCompletion();
    }
}

} // namespace game
