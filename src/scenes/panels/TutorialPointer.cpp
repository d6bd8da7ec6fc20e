/*
 * Builds a switched-off group in which the hand is a button whose taps go to the Tutorial holding
 * the steps. The caller gets the group back, to keep and switch on.
 */
#include "scenes/panels/TutorialPointer.h"

#include "engine/ui/UiGroup.h"
#include "scenes/kit/Kit.h"

namespace game::scenes {

using namespace kit;

SceneObject& AddTutorialPointer(SceneObject& root, std::vector<TutClass> steps)
{
    SceneObject& group = AddScreen(root, "Tutorial", order::kTutorial);
    auto& tutorial = group.Add<Tutorial>();
    tutorial.tutPos = std::move(steps);
    SceneObject& hand = AddTutorialHand(group, "TutorialPointer");
    hand.Add<engine::UiGroup>();
    MakeButton(hand, [&tutorial] { tutorial.Tap(); });
    tutorial.hand = hand;
    group.SetActive(false);
    return group;
}

} // namespace game::scenes
