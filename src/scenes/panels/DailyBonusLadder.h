#pragma once

#include "engine/scene/SceneObject.h"

#include <array>
#include <functional>

namespace engine {
class Image;
class Label;
} // namespace engine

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

/// Fills a row with a small icon for each of the three bonuses, in the order of their bars.
std::array<engine::Ref<engine::Image>, 3> AddBonusIcons(engine::SceneObject& row);

} // namespace game::scenes
