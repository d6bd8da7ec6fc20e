#pragma once

#include "engine/scene/Behaviour.h"

#include <array>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

/// The ladder of days played in a row, with the minutes of bonus that each earns. Below it are the three bonuses, and
/// either the button that starts the puzzle or the time that the running bonus has left.
class DailyBonusTowerPopUp : public engine::Behaviour {
public:
    /// The last step also stands for every later day.
    static constexpr int kSteps = 5;

    /// Each icon's parent has a blinker.
    std::array<engine::Ref<engine::Image>, kSteps> dayIcon;
    std::array<engine::Ref<engine::Label>, kSteps> dayTxt;
    std::array<engine::Ref<engine::Label>, kSteps> dayMinsTxt;
    /// Energy, ammo and med bay.
    std::array<engine::Ref<engine::Image>, 3> icons;
    engine::Ref<engine::SceneObject> playbonus;
    engine::Ref<engine::SceneObject> remainingTime;

    /// From 0. A player with no run of days yet is put on day 1.
    static int TodaysStep();

private:
    void OnActivate() override;
    void OnDeactivate() override { Object().SetLocalScale(startSize_); }
    void ShowStep(int step, int today) const;

    engine::Vec3 startSize_{1};
};

} // namespace game
