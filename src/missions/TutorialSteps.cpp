/*
 * Tests, raises and repairs the tutorial's step, which lives in the shared game values, and locks
 * the buttons on screen.
 */
#include "missions/TutorialSteps.h"

#include "core/DefaultGameValues.h"
#include "core/SquadHero.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace game::squad_tutorial {

bool IsAt(int step)
{
    return Values().InTutorial() && Values().currentTutorial == step;
}

void EnterSquadSetup()
{
    int& step = Values().currentTutorial;
    step = std::max(step, kPickSlot);
}

int ResumedStep(int step, const SquadHero* hero)
{
    if (step <= kPickSlot || step >= kStartMission) {
        return step;
    }
    if (!hero) {
        return kPickSlot;
    }
    if (!hero->IsInSquad()) {
        return kAddHero;
    }
    if (step == kCloseEditor && hero->equip != SquadHero::kNone) {
        return kCloseEditor;
    }
    // Belt steps fall back to the armour list: 12 becomes 10, and so does 13 with no belt worn.
    // Step 8 with the hero already seated becomes 9.
    return std::clamp(step, kOpenEditor, kOpenArmour);
}

void DisableAllButtons()
{
    for (engine::Button* button : engine::World::Current().FindAllActive<engine::Button>()) {
        button->SetInteractable(false);
    }
}

} // namespace game::squad_tutorial
