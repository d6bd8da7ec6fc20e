#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class Goals;

/// One row of the goals screen: how far a goal has come, and the button that collects its gold.
class GoalPanel : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using LabelRef = engine::Ref<engine::Label>;

    /// The stretch along which the percentage follows the end of the bar.
    static constexpr float kBarStart = -360;
    static constexpr float kBarWidth = 705;

    /// Collects the gold, whatever the limit.
    void ButtonSelected() const;

    /// The place of the goal's list, and its place in that list.
    int goalType = 0;
    int goalID = 0;
    int goldReward = 0;
    float currentPercent = 0;
    engine::Ref<Goals> goalsScript;

    LabelRef panelName;
    engine::Ref<engine::Image> panelBG;
    /// Carries the button and its image.
    ObjectRef collectButton;
    LabelRef collectButtonTxt;
    ObjectRef reward;
    LabelRef rewardTxt;
    ObjectRef completed;
    ObjectRef percentBar;
    LabelRef percentTxt;

private:
    void OnActivate() override;

    int& Progress() const;
    void GoalPercentValue() const;
    void Dress() const;
};

} // namespace game
