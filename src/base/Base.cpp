#include "base/Base.h"

#include "base/GameGoals.h"
#include "core/DefaultGameValues.h"
#include "core/Text.h"
#include "engine/ui/Label.h"

namespace game {

void Base::OnFirstFrame()
{
    DefaultGameValues& values = Values();
    if (values.playerName.empty()) {
        values.playerName = LineText(Line::DefaultPlayerName);
    }
    values.baseScript = this;
    values.sceneGoalPopUp = goalPopUp;
    values.selectedMission = false;
    values.SetPlayerPreferences();
    CheckGoalsUncollected();
}

void Base::ButtonSelected(engine::SceneObject& group)
{
    const engine::Ref<engine::SceneObject> wasOpen = std::exchange(groupOpen, nullptr);
    if (wasOpen) {
        wasOpen->SetActive(false);
    }
    if (wasOpen != &group) {
        groupOpen = group;
        group.SetActive(true);
    }
}

void Base::CheckGoalsUncollected()
{
    const int count = GameGoals::UncollectedCount();
    uncollectedGoals->SetActive(count > 0);
    ShowText(uncollectedGoals->Child(0).Get<engine::Label>(), std::to_string(count), TextStyle::Outlined);
}

void Base::GiveTutorialCompletion()
{
    Values().eventPopUps.at(0) = 1;
    goalPopUp->SetActive(false);
    Values().SetPlayerPreferences();
}

} // namespace game
