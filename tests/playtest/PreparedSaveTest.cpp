/*
 * Marks the whole roster as fallen between two starts of the same mission and expects the second
 * battle to open with a full squad.
 */
#include "playtest/PreparedSave.h"

#include "battle/flow/ActionManager.h"
#include "core/DefaultGameValues.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(PreparedSave, ASquadThatFellInTheLastBattleFightsTheNextWhole)
{
    Player player;
    player.StartIn("MissionScene", 3);
    for (const game::HeroPtr& hero : game::Values().playerRoster) {
        hero->medBay = game::SquadHero::kDiedAbove;
    }
    // Nothing else runs in between, so this second start has to bring them back.
    player.StartIn("MissionScene", 3);
    ASSERT_TRUE(BoardPlayer(player).AwaitTurn()) << "the battle is over before it began";
    EXPECT_EQ(game::ActionManager::Instance->squadAlive, game::kSquadSize);
}

} // namespace
} // namespace playtest
