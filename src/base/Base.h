#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class Player_Stencil;

/// The hub between missions. The language panel switches it on.
class Base : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> groupOpen;
    engine::Ref<engine::SceneObject> goalPopUp;
    engine::Ref<Player_Stencil> playerStencilScript;
    /// Its first child is the count.
    engine::Ref<engine::SceneObject> uncollectedGoals;

    /// Opens a panel in place of the open one, or closes it when it is the open one.
    void ButtonSelected(engine::SceneObject& group);
    void RestoreHubButtons() const {}
    void UpdateBaseStats() { CheckGoalsUncollected(); }
    /// Refreshes the badge that counts the goals waiting to be collected.
    void CheckGoalsUncollected();
    /// Closes the greeting and hands out the tutorial's reward.
    void GiveTutorialCompletion();

private:
    void OnFirstFrame() override;
};

} // namespace game
