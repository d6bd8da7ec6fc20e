/*
 * Places the tutorial's hand at the current step and carries out what a tap on it stands for.
 * Activation copies the matching entry of tutPos into step_, which positions the hand after every
 * frame from then on. A tap acts on the step read at activation, so a changed step takes effect
 * only when the object is switched off and on again.
 */
#include "base/Tutorial.h"

#include "base/Base.h"
#include "base/Profile.h"
#include "core/DefaultGameValues.h"
#include "core/SceneFader.h"
#include "core/SceneName.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picking.h"
#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace game {

using namespace base_tutorial;

void Tutorial::OnActivate()
{
    currentTut = Values().currentTutorial;
    // A step without an entry here has nothing to show on this screen, so the object switches
    // itself off.
    const auto found = std::ranges::find(tutPos, currentTut, &TutClass::tutID);
    tutorialOn = found != tutPos.end();
    hand->SetActive(tutorialOn);
    if (!tutorialOn) {
        Object().SetActive(false);
        return;
    }
    step_ = *found;
    hand->SetLocalEuler({0, 0, step_.startRot});
    hand->Get<engine::UiGroup>().takesTaps = currentTut < kOpenMap;
    PlaceHand();
    if (step_.tutButton) {
        step_.tutButton->SetInteractable(true);
    }
}

// Repeated after each frame, because the target may move or appear late. If the step has a target
// function that finds nothing, the button is not tried instead, and startPos counts from the
// middle of the screen.
void Tutorial::PlaceHand() const
{
    engine::Ref<engine::SceneObject> target;
    if (step_.target) {
        target = step_.target();
    } else if (step_.tutButton) {
        target = step_.tutButton->Object();
    }
    const engine::Vec2 origin =
        target ? engine::ViewportToLocal(Object(), engine::ViewportBoundsOf(*target).At(step_.anchor))
               : engine::Vec2(0);
    hand->SetLocalPosition({origin + step_.startPos, 0});
}

void Tutorial::Tap() const
{
    DefaultGameValues& values = Values();
    engine::LogInfo("TAPPED currentTut:{}", currentTut);
    if (InScene(SceneName::BaseScene) && currentTut < kRecruit) {
        // A game that was closed in the profile starts here again, at the step it had reached.
        engine::LogInfo("Should go to profile scene");
        // Step 0 becomes 1, while 2 and 3 stay as they are. This branch is tested first so that
        // steps 1 to 3, when met in the base, do not reach the profile's calls below.
        values.currentTutorial = std::max(currentTut, kTypeName);
        values.baseScript->sceneFaderScript->GoToScene(SceneName::ProfileScene);
    } else if (currentTut == kTypeName) {
        values.profileScript->ClearName();
    } else if (currentTut == kPickSkin) {
        values.profileScript->ChangeSkin();
    } else if (currentTut == kLeaveProfile) {
        values.profileScript->GoBase();
    } else if (currentTut == kRecruit) {
        values.baseScript->RecruitButton(*values.baseScript->recruitPopUpText->Object().Parent());
    }
}

} // namespace game
