#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
class TextField;
} // namespace engine

namespace game {

class Player_Stencil;
class SceneFader;

/// Runs the profile scene: the player's name, uniform, level and career, with the goals as its second view.
class Profile : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using LabelRef = engine::Ref<engine::Label>;

    /// The stretch along which the percentage follows the end of the experience bar.
    static constexpr float kBarStart = -175;
    static constexpr float kBarWidth = 673;
    static constexpr float kBarY = 1042;

    void ChangeName() const;
    void OnValueChangeName() const;
    void ClearName() const;
    /// What is typed replaces the stand-in name, but adds to a name of the player's own.
    void ClearPlaceholderName() const;
    void ChangeSkin() const;
    void StatsButton() const;
    void GoalsButton() const;
    void ShowPopUp(engine::SceneObject& popup);
    void GoBase() const;
    /// The tutorial's lock on every button now on screen.
    static void DisableAllButtons();

    engine::Ref<SceneFader> sceneFaderScript;
    engine::Ref<Player_Stencil> playerStencilScript;
    ObjectRef statsGroup;
    ObjectRef goalsGroup;
    ObjectRef tutorialGroup;
    ObjectRef popupActive;

    engine::Ref<engine::TextField> editPlayerName;
    ObjectRef xpBar;
    LabelRef levelText;
    LabelRef levelPercentText;
    LabelRef levelUpDescription;
    LabelRef rankText;

    LabelRef totalXPText;
    LabelRef provinceText;
    LabelRef missionText;
    LabelRef victoryText;
    LabelRef defeatText;
    LabelRef killsText;
    LabelRef DNFText;
    LabelRef strongestText;
    LabelRef mostUsedText;
    LabelRef comboText;
    LabelRef matchesText;

private:
    void OnFirstFrame() override;

    void ShowLevel() const;
    void ShowCareer() const;
    /// Moves a running tutorial that stands at that step on, and points at the next one.
    void AdvanceTutorial(int from) const;
};

} // namespace game
