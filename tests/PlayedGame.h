#pragma once

#include "engine/ui/ScrollView.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// The whole game, played by taps. A tap that cannot be made, or a wait that never ends, fails the test.
class PlayedGame : public testing::Test {
protected:
    static std::string Text(std::string_view target) { return playtest::Player::Text(target); }

    void Tap(std::initializer_list<std::string_view> targets)
    {
        for (const std::string_view target : targets) {
            player.Tap(target);
        }
    }

    /// Scrolls the target into view first.
    void TapInList(std::string_view target)
    {
        player.Until(target);
        engine::SceneObject& object = playtest::Player::Shown(target);
        object.FindInParents<engine::ScrollView>()->Reveal(object);
        player.Tap(target);
    }

    void RestartToBase()
    {
        player.Restart();
        player.Until("BaseScene");
    }

    playtest::Player player;
};

} // namespace game
