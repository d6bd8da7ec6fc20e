/*
 * Makes one move through the tutorial, chosen from the open window, the scene and the tutorial
 * step, then waits three seconds.
 */
#include "playtest/campaign/Newcomer.h"

#include "base/Tutorial.h"
#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "missions/TutorialSteps.h"
#include "playtest/Player.h"

namespace playtest {

void FollowTutorialHand(Player& player)
{
    using namespace game;
    constexpr float kSecondsToRead = 3;

    const int step = Values().currentTutorial;
    // An open recruit window goes first, whatever scene is behind it, because the other branches
    // would tap at things outside it.
    if (player.CanTap("RecruitGroup/Window/CloseButton")) {
        player.Tap("AddButton");
        player.Tap("ConfirmRecruits");
    } else if (InScene(SceneName::BaseScene) && step >= squad_tutorial::kPickMission) {
        player.Tap("MapButton");
    } else if (InScene(SceneName::MapScene)) {
        player.Tap(step == squad_tutorial::kPickMission ? "TutorialHand" : "Mission1");
    } else {
        // Settled before the tap, since the tap itself may change the scene that this asks about.
        const bool naming = InScene(SceneName::ProfileScene) && step == base_tutorial::kTypeName;
        player.TapAt(Player::PixelOf(Player::Shown("TutorialPointer")));
        if (naming) {
            player.Type("Ada");
            player.Press("return");
        }
    }
    player.Wait(kSecondsToRead);
}

} // namespace playtest
