#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

class SizeBlinker;

/// The game-day clock. Each local midnight brings new recruits and the daily-bonus game, lengthens the run of days and
/// ends a running bonus. In between it counts down on the base's two icons. Any of its labels may be absent.
class Updater_GamePlay : public engine::Behaviour {
public:
    engine::Ref<SizeBlinker> recruitIconBlinker;
    engine::Ref<SizeBlinker> bonusIconBlinker;
    engine::Ref<engine::Label> recruitIconTimeText;
    engine::Ref<engine::Label> bonusIconTimeText;
    engine::Ref<engine::Label> bonusPopUpTimeText;
    /// In the base.
    engine::Ref<engine::SceneObject> bonusIcon;
    /// In the squad set-up.
    engine::Ref<engine::SceneObject> bonusMiniIconGroup;

private:
    void OnActivate() override;
    void OnFrame() override;
    void ResumeRecruits() const;
    void ResumeBonus() const;
    void ResetGameDay() const;
    void ResetDailyBonus() const;
    void RecruitIconReady() const;
    void RecruitIconActive() const;
    void BonusIconReady() const;
    void BonusIconReadyActive();
    void BonusIconActive() const;
    void ShowBonusIcon(bool running) const;

    /// In minutes.
    int bonusLength_ = 0;
};

} // namespace game
