#pragma once

#include "base/GoalClass.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// One tab of the goals screen.
struct GoalsClass {
    Line goalsLanguageTitleNum{};
    engine::Ref<engine::Button> goalsButton;
    /// The badge that counts the tab's goals waiting to be collected.
    engine::Ref<engine::SceneObject> uncollectedIcon;
    engine::Ref<engine::Label> uncollectedTxt;
};

/// The goals screen, where the gold for reached goals is collected.
class Goals : public engine::Behaviour {
public:
    void TapButton(int goalsClassNum);
    void CheckUncollectGoalsGroups() const;
    void ShowPopUp(engine::SceneObject& popup);

    std::array<GoalsClass, kGoalTabCount> goalsClass;
    /// Its parent has a SizeBlinker.
    engine::Ref<engine::Label> goldTxt;
    engine::Ref<engine::Label> goalHeaderTxt;
    /// A grandchild of the scroll view.
    engine::Ref<engine::SceneObject> goalsContent;
    engine::Ref<engine::SceneObject> popupActive;
    int viewChoice = 0;

private:
    void OnFirstFrame() override;
};

} // namespace game
