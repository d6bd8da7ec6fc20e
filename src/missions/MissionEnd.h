#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

class LootPanelScript;
class SceneFader;

/// The result panel. It books a won mission as it opens and offers to go on or play again. After a loss it offers to
/// revive the squad for gold, or to give up, which sends the fallen to the med bay.
class MissionEnd : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    void Retry();
    void Quit();
    /// Opens the pop-up, or closes it when it is the open one.
    void ShowPopUp(engine::SceneObject& popup);
    /// Called at the darkest moment of the revive fade: the battle goes on where it was lost.
    void ResetSquad();

    /// Books kills, experience and the fallen.
    void UpdateMissionStats() const;
    static int RevivePrice();
    /// Repaints the player's gold and the price of the revive.
    void ShowGold() const;
    void ShowMenu(bool shown) const;

    engine::Ref<SceneFader> sceneFader;
    /// Carries the board and its pool.
    ObjectRef missionManager;
    /// The result banner.
    ObjectRef missionState;
    ObjectRef gold;
    engine::Ref<engine::Label> goldText;
    ObjectRef goldCost;
    engine::Ref<engine::Label> goldCostText;
    ObjectRef goldPopUp;
    ObjectRef menuBar;
    ObjectRef retryButton;
    engine::Ref<engine::Label> retryText;
    ObjectRef mapButton;
    engine::Ref<engine::Label> mapText;
    /// The map button after a win and after a loss.
    engine::Sprite continueFace;
    engine::Sprite giveUpFace;
    engine::Ref<LootPanelScript> lootPanel;
    ObjectRef popupActive;

private:
    void OnActivate() override;

    void BookProgress();
    void LabelButtons() const;
    void ResetBanner() const;
    void ResumeBattle() const;

    bool quitMission_ = false;
    /// Whether this win opened a new mission.
    bool advanced_ = false;
    /// From the payment for a revive until the battle goes on, and once the player has chosen to leave.
    bool decided_ = false;
};

} // namespace game
