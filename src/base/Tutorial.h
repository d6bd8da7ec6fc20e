#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
}

namespace game {

// The steps of the tutorial that are played in the base and the profile.
namespace base_tutorial {
inline constexpr int kOpenProfile = 0;
inline constexpr int kTypeName = 1;
inline constexpr int kPickSkin = 2;
inline constexpr int kLeaveProfile = 3;
inline constexpr int kRecruit = 4;
inline constexpr int kOpenMap = 5;
} // namespace base_tutorial

/// Where the hand points at one step.
struct TutClass {
    int tutID = 0;
    /// Unlocked when the hand appears.
    engine::Ref<engine::Button> tutButton{};
    /// From the target's anchor, or from the middle of the screen when there is none.
    engine::Vec2 startPos{0};
    int startRot = 0;
    /// Finds what the hand follows, which may be a row that is not made yet. By default that is the button.
    std::function<engine::Ref<engine::SceneObject>()> target{};
    /// The point of the target that the hand is placed from, in shares of its rectangle: by default its middle. An
    /// end of a target whose width changes with the screen's stays where its neighbours are.
    engine::Vec2 anchor{0.5f};
};

/// The hand that leads a new player through the game. Switched on, it shows itself at the current step; a screen that
/// changes the step switches it off and on again.
class Tutorial : public engine::Behaviour {
public:
    /// A tap on the hand itself. From the map button on, taps pass through it.
    void Tap() const;

    std::vector<TutClass> tutPos;
    engine::Ref<engine::SceneObject> hand;
    int currentTut = 0;
    bool tutorialOn = false;

private:
    void OnActivate() override;
    void OnAfterFrame() override { PlaceHand(); }
    void PlaceHand() const;

    TutClass step_;
};

} // namespace game
