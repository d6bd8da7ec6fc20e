#pragma once

#include "PlayedGame.h"
#include "battle/flow/ActionManager.h"
#include "playtest/BoardPlayer.h"

#include <functional>

namespace game {

/// A real battle, from the player's first turn on.
class BattleTest : public PlayedGame {
protected:
    static ActionManager& Battle() { return *ActionManager::Instance; }

    void Start(int mission, const std::function<void()>& adjust = {})
    {
        player.StartIn("MissionScene", mission, adjust);
        ASSERT_TRUE(playtest::BoardPlayer(player).AwaitTurn());
    }
};

} // namespace game
