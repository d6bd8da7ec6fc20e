#include "missions/TutorialSteps.h"

#include "core/DefaultGameValues.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace game::squad_tutorial {

bool IsAt(int step)
{
    return Values().InTutorial() && Values().currentTutorial == step;
}

void EnterSquadSetup()
{
    int& step = Values().currentTutorial;
    if (step < kPickSlot || (Values().InTutorial() && step < kStartMission)) {
        step = kPickSlot;
    }
}

void DisableAllButtons()
{
    for (engine::Button* button : engine::World::Current().FindAllActive<engine::Button>()) {
        button->SetInteractable(false);
    }
}

} // namespace game::squad_tutorial
