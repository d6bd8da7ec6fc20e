#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

/// A widget that shows which daily bonuses run and for how long, and ends them when their time or the day is over.
/// It is for a screen that has no game-day clock.
class Updater_DailyBonus : public engine::Behaviour {
public:
    void UpdateDailyBonuses() const;

    /// Whether its object is a bonus icon, with the faces and a blinker.
    bool doUDB = false;
    engine::Ref<engine::Label> dailyBonusText;

private:
    void OnActivate() override;
    void OnFrame() override;
    void Expire() const;

    /// In minutes.
    int bTime_ = 0;
};

} // namespace game
