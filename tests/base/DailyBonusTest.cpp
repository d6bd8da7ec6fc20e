/*
 * Plays the daily bonus puzzle through real taps and checks how its result reaches the rest of the
 * game. A board played to its end leaves some tanks full, and activating them turns them into the
 * flags in bonusActive, with a stamp from which their time runs. Several tests also watch the
 * board's state: a pop-up holds it in SkillPopUp, and it must return to None afterwards or the
 * board would stay locked. The remaining tests cover the price of a retry, the time left shown in
 * the squad set-up, and the hint.
 */
#include "base/AttractorScript.h"
#include "base/DailyBonusActionManager.h"
#include "board/PuzzleManager.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/DefaultGameValues.h"
#include "core/TimeStamp.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Player.h"
#include "scenes/kit/Theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>

namespace game {
namespace {

using playtest::BoardPlayer;
using playtest::IsShown;
using playtest::Player;

// Looked up at each call, because the tests enter the scene more than once. It may be used only
// while the daily bonus scene is open.
DailyBonusActionManager& Bonus()
{
    return *DailyBonusActionManager::Instance;
}

// Presses the spot where the icon is drawn instead of naming it, so anything lying on top gets the
// press first. The tests about covered tanks depend on that.
void TapBar(Player& player, int bar)
{
    player.TapAt(Player::PixelOf(Bonus().dailyBonusScript.at(bar)->attractorIcon->Position()));
}

void PlayToEndPanel(Player& player)
{
    BoardPlayer(player).PlayToEnd();
    player.Until("EndPanel");
}

TEST(DailyBonus, TheFullTanksBecomeTheActiveBonusesAtAnyFrameRate)
{
    for (const int fps : {30, 4}) {
        Player player({.fps = fps});
        player.StartIn("DailyBonusScene", 3, [] {
            Values().bonusActive = {1, 1, 1};
            Values().gameTutorials = 1;
        });
        player.Until("IntroPopUp");
        // Entering the game clears the bonuses of the last round, so what is found at the end can
        // only come from this one.
        EXPECT_EQ(Values().bonusActive, (std::vector{0, 0, 0}));
        PlayToEndPanel(player);
        EXPECT_EQ(Values().gameTutorials, 1) << "the tutorial belongs to the battle";
        Values().gameTutorials = 0;

        // Noted before the tap on ActivateButton, since the tanks belong to a scene which that tap
        // leaves.
        std::vector<int> won;
        for (const auto& bar : Bonus().dailyBonusScript) {
            won.push_back(bar->IsFull() ? 1 : 0);
        }
        EXPECT_EQ(std::ranges::max(won), 1);
        player.Tap("ActivateButton");
        player.Until("BaseScene");
        EXPECT_EQ(Values().bonusActive, won);
        EXPECT_EQ(Values().dailyBonusState, ActiveState::active);
        EXPECT_LT(SecondsSince(Values().dailyBonusLastUpdate), 5);
    }
}

TEST(DailyBonus, EachOfTheThreeCanBeWonOnSomeDay)
{
    Player player;
    player.StartIn("BaseScene", 3);
    std::vector<int> everWon(3);
    // Adds up the wins per bonus until none is 0: {1, 0, 0} and then {1, 1, 0} give {2, 1, 0}, so
    // a third day is played. The assertion inside keeps a bonus that can't be won from looping for
    // ever.
    for (int day = 0; std::ranges::min(everWon) == 0; ++day) {
        ASSERT_LT(day, 30);
        player.Tap("DailyBonusButton");
        player.Tap("PlayBonusButton");
        player.Until("IntroPopUp");
        PlayToEndPanel(player);
        player.Tap("ActivateButton");
        player.Until("BaseScene");
        std::ranges::transform(everWon, Values().bonusActive, everWon.begin(), std::plus());
        player.MoveClock(std::chrono::hours(24));
    }
}

TEST(DailyBonus, ARetryCostsGoldByTheDayAndSkipsTheIntro)
{
    Player player;
    player.StartIn("DailyBonusScene", 3, [] {
        Values().consecutiveDays = 7;
        Values().gold = 7;
    });
    PlayToEndPanel(player);
    // After a run of seven days a retry costs 8 gold. With 7 it is refused and nothing is taken;
    // with 9 it goes through and leaves 1.
    player.Tap("RetryButton");
    EXPECT_TRUE(IsShown("GoldPopUp"));
    EXPECT_EQ(Values().gold, 7);

    // As the way to the shop does.
    Player::Shown("GoldPopUp").SetActive(false);
    player.Tap("RetryButton");
    EXPECT_TRUE(IsShown("GoldPopUp"));
    player.Tap("GoldPopUp/Window/CloseButton");

    Values().gold = 9;
    player.Tap("RetryButton");
    player.Wait(0.5f);
    EXPECT_EQ(Values().gold, 1);
    EXPECT_FALSE(IsShown("IntroPopUp"));
    EXPECT_EQ(PuzzleManager::Instance->state, GameState::None);
    EXPECT_EQ(Player::Text("BonusBar0"), "0/24");
}

TEST(DailyBonus, ATankExplainsItselfAndGivesTheBoardBack)
{
    Player player;
    player.StartIn("DailyBonusScene", 3);
    player.Tap("GotItButton");
    TapBar(player, 0);
    // Tapping another tank while the first one's text is open switches the text over. A second tap
    // on the same tank closes it and frees the board.
    TapBar(player, 2);
    EXPECT_NE(Player::Text("BarPopUp").find("recovery"), std::string::npos);
    TapBar(player, 2);
    EXPECT_FALSE(IsShown("BarPopUp"));
    EXPECT_EQ(PuzzleManager::Instance->state, GameState::None);

    TapBar(player, 1);
    // Selecting some other button must close the tank's text as well, and not leave the board
    // held.
    PuzzleManager::Instance->ButtonSelected(Bonus().Object().AddChild("Menu"));
    EXPECT_FALSE(IsShown("BarPopUp"));
    EXPECT_EQ(PuzzleManager::Instance->state, GameState::None);
}

// The close button stands over a tank's icon, which must not take the same press.
TEST(DailyBonus, TheDayLadderHoldsTheBoardAndTheShadowsSwitch)
{
    Player player;
    player.StartIn("DailyBonusScene", 3, [] { Values().consecutiveDays = 3; });
    player.Tap("GotItButton");
    player.Tap("DayLadderButton");
    EXPECT_TRUE(IsShown("Ladder/Day3"));
    EXPECT_EQ(PuzzleManager::Instance->state, GameState::SkillPopUp);
    player.Tap("DailyBonusPopUp/Window/CloseButton");
    EXPECT_FALSE(IsShown("DailyBonusPopUp"));
    EXPECT_FALSE(IsShown("BarPopUp"));
    EXPECT_EQ(PuzzleManager::Instance->state, GameState::None);

    // Two presses go through both levels, first 0 and then 1, so the button toggles and doesn't
    // just switch the shadows off.
    for (const int level : {0, 1}) {
        player.Tap("ShadowsButton");
        EXPECT_EQ(engine::QualityLevel(), level);
    }
    BoardPlayer(player).PlayToEnd();
    EXPECT_FALSE(player.CanTap("DayLadderButton")) << "no second game for free";
}

// A tank's pop-up stands over the tank, which must not take the presses meant for the pop-up.
TEST(DailyBonus, APressThatAPopUpTakesNeverReachesTheTankBeneathIt)
{
    for (int bar = 0; bar < 3; ++bar) {
        Player player;
        player.StartIn("DailyBonusScene", 3);
        player.Tap("GotItButton");
        TapBar(player, bar);
        // Aims at the middle of the pop-up. If the press fell through to the tank, it would count
        // as the second tap that closes the text.
        player.TapAt(Player::PixelOf(Player::Shown("BarPopUp")));
        EXPECT_TRUE(IsShown("BarPopUp")) << bar;
        EXPECT_EQ(PuzzleManager::Instance->state, GameState::SkillPopUp) << bar;
        player.Tap("BarPopUp/CloseButton");
        EXPECT_FALSE(IsShown("BarPopUp")) << bar;
        EXPECT_EQ(PuzzleManager::Instance->state, GameState::None) << bar;
    }
}

TEST(DailyBonus, TheRunningBonusesOpenTheirTimeLeftInTheSquadSetUp)
{
    Player player;
    player.StartIn("RosterScene", 3, [] {
        Values().bonusActive = {1, 0, 1};
        Values().dailyBonusState = ActiveState::active;
        Values().dailyBonusLastUpdate = NowStamp();
    });
    // The icons are smaller than a fingertip, but the whole of a touch target around them takes the tap.
    const float reach = (kit::kTouchSize / 2 - 4) * engine::Service<engine::Screen>().PixelsPerCanvasUnit();
    // Taps just inside the upper and the lower edge of the touch target, 4 canvas units short of
    // its end, where the icons themselves no longer reach.
    for (const float side : {1.0f, -1.0f}) {
        player.TapAt(Player::PixelOf(Player::Shown("Boosts")) + engine::Vec2(0, side * reach));
        player.Wait(1.5f);
        EXPECT_TRUE(IsShown("DailyBonusPopUp/Window/Buttons/RemainingTime")) << side;
        EXPECT_FALSE(IsShown("PlayBonusButton"));
        EXPECT_EQ(Player::Text("RemainingTime/Value").substr(0, 4), "00:2");
        player.Tap("DailyBonusPopUp/Window/CloseButton");
        EXPECT_FALSE(IsShown("DailyBonusPopUp"));
    }
}

/// Drawn top row first: "e" energy, "a" ammo, "m" medbay, "u" and "v" the two upgrades.
void Lay(const std::vector<std::string>& rows)
{
    const std::map<char, std::string> kTypes{
        {'e', "energy"}, {'a', "ammo"}, {'m', "medbay"}, {'u', "upx1"}, {'v', "upx2"}};
    DebugUtilities::TokenGrid grid;
    // The board counts its rows from the bottom, while the strings are written from the top, so
    // the last string becomes row 0. A letter missing from the map makes at() throw.
    for (const std::string& row : rows | std::views::reverse) {
        auto& tokens = grid.emplace_back();
        for (const char letter : row) {
            tokens.push_back(kTypes.at(letter));
        }
    }
    PuzzleManager::Instance->LayOutBoard(grid);
}

TEST(DailyBonus, WithTheTutorialOnTheFirstHintPulsesAtOnce)
{
    constexpr float kSoonSeconds = 0.2f;
    // Its upright pair of ammo completed from below comes first; more moves stand above it.
    const std::vector<std::string> kRows{"eamuve", "uveamu", "amuvea", "veamav", "muveam", "eamave"};
    // The same board is laid with the tutorial on and off, so the tutorial alone can account for
    // the difference in the hint.
    for (const int tutorial : {1, 0}) {
        Player player;
        player.StartIn("DailyBonusScene", 3, [tutorial] { Values().gameTutorials = tutorial; });
        player.Tap("GotItButton");
        Lay(kRows);
        player.Wait(kSoonSeconds);
        const PuzzleManager& board = *PuzzleManager::Instance;
        // Row 0, column 3 is the ammo in "eamave". Moved one step to the right, it comes to stand
        // under the ammo in column 4 of rows 1 and 2, which makes three in a column.
        const Tile moved = board.shapes->At(0, 3);
        if (tutorial == 1) {
            EXPECT_EQ(board.PotentialMatches(), (TileGroup{board.shapes->At(1, 4), board.shapes->At(2, 4), moved}));
            EXPECT_GT(moved->Object().LocalScale().x, Shape::kScale) << "the pulse waits for nothing";
        } else {
            EXPECT_TRUE(std::ranges::all_of(board.shapes->Tiles(), [](const Tile& tile) {
                return tile->Object().LocalScale().x == Shape::kScale;
            })) << "out of the tutorial the hint waits";
        }
    }
}

} // namespace
} // namespace game
