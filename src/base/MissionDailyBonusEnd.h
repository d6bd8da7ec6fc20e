#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

class SceneFader;

/// The end panel of the daily bonus. The player activates the bonuses that were won or, unless that is all three, pays
/// gold to play again from nothing. The price rises with the run of days, as does the bonus's length.
class MissionDailyBonusEnd : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    engine::Ref<SceneFader> sceneFader;
    /// The gold display.
    ObjectRef gold;
    engine::Ref<engine::Label> goldText;
    ObjectRef retryButton;
    engine::Ref<engine::Label> goldCostText;
    ObjectRef goldPopUp;
    ObjectRef activateButton;
    ObjectRef popupActive;
    int retryCost = 0;

    /// Redraws the player's gold and the price, as after a visit to the shop.
    void ShowGold() const;
    void Retry();
    /// Opens the pop-up, or closes it when it is open.
    void ShowPopUp(engine::SceneObject& popup);
    void Activate() const;

private:
    void OnActivate() override;
};

} // namespace game
