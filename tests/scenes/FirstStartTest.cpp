/*
 * Plays a first start through two restarts. A language that is tapped but not confirmed is asked
 * for again, and one that is confirmed is kept, with no second question.
 */
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "engine/scene/Time.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(FirstStart, TheLanguageIsAskedForUntilItIsConfirmed)
{
    playtest::Player player;
    player.Until("BaseScene");
    EXPECT_GE(engine::GameTime(), 3);
    player.Tap("Russian");
    player.Restart();

    player.Until("ConfirmLanguage");
    EXPECT_FALSE(Values().baseScript);
    // Hero 1 is renamed while the question is still open, so a confirmation that overwrote
    // existing names would show here.
    Values().FindHero(1)->heroName = "Mine";
    player.Tap("Russian");
    player.Tap("ConfirmLanguage");
    player.Wait(0.5f);
    EXPECT_TRUE(Values().baseScript);
    EXPECT_EQ(Values().FindHero(1)->heroName, "Mine");
    EXPECT_EQ(playtest::Player::Text("ProfileButton"), "НОВИЧОК");
    player.Restart();

    player.Until("BaseScene");
    EXPECT_FALSE(player.CanTap("ConfirmLanguage"));
    EXPECT_EQ(Values().Language(), LanguageType::ru);
    EXPECT_EQ(Values().FindHero(0)->heroName, Constants::classNames.Text(ClassType::gunner));
}

} // namespace
} // namespace game
