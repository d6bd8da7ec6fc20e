#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace engine {
class Label;
}

namespace game {
class SceneFader;
}

namespace game::scenes {

struct DailyBonusLadder {
    /// Switched off. It carries the DailyBonusTowerPopUp.
    engine::SceneObject& popUp;
    /// For the game-day clock to count down in.
    engine::Label& timeLeft;
};

/// The daily bonus's pop-up, whose "PlayBonusButton" leads to the puzzle.
DailyBonusLadder AddDailyBonusLadder(engine::SceneObject& parent, SceneFader& fader, std::function<void()> onClose);

} // namespace game::scenes
