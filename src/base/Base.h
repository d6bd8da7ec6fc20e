#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {
class Label;
}

namespace game {

class BuildingGroup;
class Player_Stencil;
class RecruitGroup;
class ScavengeGroup;
class ScavengePanelScript;
class SceneFader;

/// The hub between missions. It shows the currencies and the buildings, and keeps at most one pop-up and one panel
/// open. It starts switched off: the language panel or StartBaseScript switches it on.
class Base : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using LabelRef = engine::Ref<engine::Label>;

    /// Opens a panel in place of the open one, or closes it when it is the open one.
    void ButtonSelected(engine::SceneObject& group);
    /// The same for pop-ups, with and without a sound.
    void ShowPopUp(engine::SceneObject& popup);
    void TurnOffPopup(engine::SceneObject& popup);
    /// Leaves a currency's pop-up for the shop's matching view.
    void ShowSupplies(const engine::SceneObject& popup);
    /// Opens the recruit panel, or that pop-up when today's candidates are all taken.
    void RecruitButton(engine::SceneObject& popup);
    /// Brings back the buttons for scavenging, recruits and the daily bonus, as far as they have something to offer.
    void RestoreHubButtons() const;

    void UpdateBaseStats();
    void UpdateLevels() const;
    void CheckRosterCount();
    /// Refreshes the badge that counts the goals waiting to be collected.
    void CheckGoalsUncollected() const;

    /// The tutorial's lock on every button now on screen.
    static void DisableAllButtons();
    /// If the tutorial is at the recruits, leads on to the map.
    void FinishRecruitLesson() const;
    /// Closes the greeting and hands out the tutorial's reward.
    void GiveTutorialCompletion() const;
    void ShowTutorialLoot() const;

    // The header.
    LabelRef playerNameText;
    LabelRef resourcesText;
    LabelRef energyText;
    LabelRef goldText;
    ObjectRef uncollectedGoals;
    LabelRef uncollectedGoalsTxt;
    engine::Ref<Player_Stencil> playerStencilScript;

    // The buildings. The lists hold the models that are added as they grow.
    std::vector<ObjectRef> tents;
    std::vector<ObjectRef> medBays;
    std::vector<ObjectRef> ammoBays;
    LabelRef tentLevel;
    LabelRef medBayLevel;
    LabelRef ammoBayLevel;
    engine::Ref<BuildingGroup> tentGroupScript;
    engine::Ref<BuildingGroup> medBayGroupScript;
    engine::Ref<BuildingGroup> ammoBayGroupScript;
    engine::Sprite greenButton;
    engine::Sprite grayButton;

    // The hub buttons.
    ObjectRef scavenge;
    ObjectRef recruits;
    ObjectRef dailyBonus;

    // Panels.
    engine::Ref<ScavengeGroup> scavengeGroupScript;
    engine::Ref<ScavengePanelScript> scavengePanelScript;
    ObjectRef recruitGroup;
    engine::Ref<RecruitGroup> recruitGroupScript;
    ObjectRef suppliesMenu;
    ObjectRef tutorialGroup;
    ObjectRef groupOpen;

    // Pop-ups. Each of these labels is a direct child of its pop-up.
    LabelRef resourcesPopUpText;
    LabelRef goldPopUpText;
    LabelRef recruitPopUpText;
    ObjectRef dailyBonusPopUp;
    ObjectRef goalPopUp;
    ObjectRef popupActive;

    /// The game-day clock, which stands still during the tutorial's first steps.
    engine::Ref<engine::Component> updaterGamePlayScript;
    engine::Ref<SceneFader> sceneFaderScript;
    /// The heroes who are not candidates.
    int totalRosterCount = 0;

private:
    void OnFirstFrame() override;
    void Greet() const;
    void OfferDailyBonusOnce();
    void ShowBuildings() const;
    void HideHubButtons() const;
};

/// Starts the hub when the base is entered from another scene. After the splash the language panel does that.
class StartBaseScript : public engine::Behaviour {
public:
    engine::Ref<Base> baseScript;

private:
    void OnFirstFrame() override;
};

} // namespace game
