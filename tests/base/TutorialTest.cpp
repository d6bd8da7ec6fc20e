/*
 * Plays the tutorial from the first start to the end of its first battle, mostly by pressing
 * wherever the hand points. The fixture's constructor gets past the choice of language, and
 * FollowHandUntil then presses on, noting each step in stepsSeen, until a condition holds. Tests
 * use that record to show that no lesson was skipped, also after a detour or a restart. Others
 * measure on the screen that the hand covers neither words nor the tiles it is teaching.
 */
#include "base/Tutorial.h"

#include "PlayedGame.h"
#include "base/Base.h"
#include "board/PuzzleManager.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picking.h"
#include "engine/ui/Projection.h"
#include "engine/ui/UiRect.h"
#include "missions/TutorialSteps.h"
#include "playtest/BoardPlayer.h"
#include "playtest/campaign/Newcomer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using playtest::Player;

/// A newcomer who only ever presses where the hand points.
class TutorialTest : public PlayedGame {
protected:
    TutorialTest()
    {
        player.Until("ConfirmLanguage");
        player.Tap("ConfirmLanguage");
        player.Wait(1);
    }

    void FollowHandUntil(const std::function<bool()>& done)
    {
        // The condition is asked before each tap, so nothing is pressed if it holds already, and
        // the step it stops at is not yet in stepsSeen.
        for (int taps = 0; !done(); ++taps) {
            // Keeps a hand that leads nowhere from looping for ever. A failure here leaves only
            // this function, not the test that called it.
            ASSERT_LT(taps, 25) << "stuck at step " << Values().currentTutorial;
            // Noted before the tap, because the tap may move the tutorial on.
            stepsSeen.insert(Values().currentTutorial);
            playtest::FollowTutorialHand(player);
        }
    }

    void FollowHandIntoBattle()
    {
        FollowHandUntil([] { return InScene(SceneName::MissionScene); });
    }

    // A set, since one step can take several taps and should count once.
    std::set<int> stepsSeen;
};

TEST_F(TutorialTest, LeadsThroughFifteenStepsToTheGreetingAndTheReward)
{
    EXPECT_FALSE(player.CanTap("MapButton"));
    FollowHandIntoBattle();
    EXPECT_EQ(stepsSeen.size(), 15);
    EXPECT_EQ(Values().playerName, "ADA");
    EXPECT_GE(Values().FindHero(0)->equip, 0);

    playtest::BoardPlayer(player).PlayToEnd();
    player.Until("ContinueButton");
    // As after scavenging earlier in the run.
    Values().scavengeResources = 500;
    // Read before the way back to the base, so the comparison below shows that the 500 just set
    // has not been paid out by the time the cards are closed.
    const int resources = Values().resources;
    const std::vector<int> stock = Values().eiQty;
    player.Tap("ContinueButton");
    player.Until("BaseScene");
    player.Tap("CloseGoalPopUp");
    player.Until("CloseScavenge");
    EXPECT_EQ(Player::Shown("Cards/Viewport/Content").ChildCount(), 11);
    player.Tap("CloseScavenge");
    EXPECT_EQ(Values().resources, resources);
    EXPECT_EQ(Values().eiQty, stock);

    player.Restart();
    player.Until("PlayBonusButton");
    // The greeting is given once: after a restart its pop-up must stay off.
    EXPECT_FALSE(Values().baseScript->goalPopUp->IsSwitchedOn());
}

/// Whether the picture of the hand lies over a point of the screen: its box less a fifth at each side, where the
/// drawing leaves the box empty.
bool HandCovers(const engine::SceneObject& hand, engine::Vec2 point)
{
    // In a box 100 wide, only what lies between 20 and 80 counts as hand.
    constexpr float kMargin = 0.2f;

    const std::optional<engine::Vec2> local = engine::Projection::Of(hand).ToLocal(point);
    const engine::Rect box = hand.Get<engine::UiRect>().LocalBounds();
    const engine::Rect drawn{box.At(engine::Vec2(kMargin)), box.At(engine::Vec2(1 - kMargin))};
    // A point that has no place in the hand's own space counts as not covered.
    return local && drawn.Contains(*local);
}

// From the map button on, taps pass through the hand to what it points at. At every step it lies over no letter on
// the screen.
TEST_F(TutorialTest, PointsFromBesideTheWords)
{
    const auto expectWordsClear = [] {
        const engine::SceneObject& pointer = Player::Shown("TutorialPointer");
        if (Values().currentTutorial >= base_tutorial::kOpenMap) {
            // Some control must lie under the pointer. If there is none, the labels are not looked
            // at for this step.
            ASSERT_NE(engine::ControlAt(engine::ViewportPointOf(pointer)), nullptr);
        }
        const engine::SceneObject& hand = *pointer.FindDescendant("Hand");
        for (engine::Label* label : engine::World::Current().FindAllActive<engine::Label>()) {
            const engine::Projection projection = engine::Projection::Of(label->Object());
            // Counted in the text without its markup, and in bytes, which is how the caret is
            // addressed.
            const std::size_t letters = engine::PlainText(label->Text()).size();
            if (letters == 0) {
                continue;
            }
            // Runs up to and including the count, because a text has one caret place more than it
            // has letters: AB has places 0, 1 and 2.
            for (std::size_t letter = 0; letter <= letters; ++letter) {
                if (HandCovers(hand, projection.ToViewport(label->CaretPosition(letter)))) {
                    ADD_FAILURE() << "at step " << Values().currentTutorial << " the hand covers "
                                  << label->Object().Path() << " \"" << label->Text() << "\"";
                    // One report for a label is enough; the next label is still checked.
                    break;
                }
            }
        }
    };
    std::set<int> stepsLookedAt;
    // Does the work of FollowHandUntil by hand, because the screen has to be looked at between
    // finding the step and tapping.
    for (int taps = 0; !InScene(SceneName::MissionScene); ++taps) {
        ASSERT_LT(taps, 25);
        if (playtest::IsShown("TutorialPointer")) {
            stepsLookedAt.insert(Values().currentTutorial);
            expectWordsClear();
        }
        playtest::FollowTutorialHand(player);
    }
    // One fewer than the fifteen steps counted elsewhere, as a step counts here only if the
    // pointer is in sight before a tap.
    EXPECT_EQ(stepsLookedAt.size(), 14);
}

/// The tiles of the board's one move: the two in a line, the one that completes them and the one it changes places
/// with.
std::vector<const Shape*> TilesOfTheMove(const PuzzleManager& puzzle)
{
    std::vector<const Shape*> tiles;
    for (const Tile& tile : puzzle.PotentialMatches()) {
        tiles.push_back(&*tile);
    }
    EXPECT_EQ(tiles.size(), 3);
    const auto sharesLine = [](const Shape* a, const Shape* b) { return a->Row == b->Row || a->Column == b->Column; };
    // The odd tile shares a row or column with no other, so it counts only itself. With a pair in
    // row 2, columns 3 and 4, and the third tile in row 3, column 5, the last one is odd.
    const auto odd = std::ranges::find_if(tiles, [&](const Shape* tile) {
        return std::ranges::count_if(tiles, [&](const Shape* other) { return sharesLine(tile, other); }) == 1;
    });
    EXPECT_NE(odd, tiles.end());
    // The expectation above does not stop the function, so the end must not be dereferenced. The
    // list then stays at three and the caller's check on four ends the test.
    if (odd != tiles.end()) {
        // Either tile of the pair will do: the first in the list, or the second if the first is
        // the odd one.
        const Shape& pairOne = *tiles.at(odd == tiles.begin() ? 1 : 0);
        const bool inAColumn = std::ranges::count(tiles, pairOne.Column, &Shape::Column) == 2;
        // The place that completes the line takes one coordinate from the pair and the other from
        // the odd tile. In the example above that is row 2, column 5; for a pair in column 4 with
        // the odd tile in row 4, column 5, it is row 4, column 4.
        tiles.push_back(inAColumn ? &*puzzle.shapes->At((*odd)->Row, pairOne.Column)
                                  : &*puzzle.shapes->At(pairOne.Row, (*odd)->Column));
    }
    return tiles;
}

// Wherever the hand is in its drag, the middle of each tile of the move is in sight.
TEST_F(TutorialTest, LeavesTheTilesOfTheBoardsMoveInSight)
{
    FollowHandIntoBattle();
    const PuzzleManager& puzzle = *PuzzleManager::Instance;
    // Both are needed: the hand to be measured, and a move from which its tiles can be worked out.
    player.Until([&puzzle] { return puzzle.tutorialHand->IsActive() && !puzzle.PotentialMatches().empty(); },
                 "the board's lesson");
    const std::vector<const Shape*> tiles = TilesOfTheMove(puzzle);
    ASSERT_EQ(tiles.size(), 4);
    const float cell =
        glm::distance(engine::Vec2(tiles.at(0)->Object().Position()), engine::Vec2(tiles.at(1)->Object().Position()));
    ASSERT_GT(cell, 0);
    const auto& hand = puzzle.tutorialHand->Get<engine::SpriteRenderer>();
    // Sorted, so its first and last entries are the two ends of the drag; without them a hand
    // standing still would pass unnoticed.
    std::set<float> placesSeen;
    for (int look = 0; look < 20; ++look) {
        player.Wait(0.08f);
        const engine::Vec2 size = hand.size * engine::Vec2(hand.Object().WorldScale());
        const engine::Vec2 at(hand.Object().Position());
        // The pivot is the part of the picture that lies at the position: with a pivot of 0.5 and
        // a size of 2, a hand at 5 reaches from 4 to 6.
        const engine::Rect covered{at - hand.pivot * size, at + (1.0f - hand.pivot) * size};
        placesSeen.insert(at.x);
        for (const Shape* tile : tiles) {
            const engine::Rect middle =
                engine::Rect::Around(engine::Vec2(tile->Object().Position()), engine::Vec2(cell / 2));
            // Two boxes overlap only if they do so both across and upwards; edges that merely
            // touch do not count.
            EXPECT_FALSE(covered.min.x < middle.max.x && middle.min.x < covered.max.x && covered.min.y < middle.max.y &&
                         middle.min.y < covered.max.y)
                << "the hand covers the tile at row " << tile->Row << ", column " << tile->Column;
        }
    }
    // It was looked at from one end of its drag to the other.
    EXPECT_NEAR(*placesSeen.rbegin() - *placesSeen.begin(), cell, cell / 5);
}

TEST_F(TutorialTest, GoesOnWhenTheButtonsThemselvesAreTapped)
{
    player.Tap("ProfileButton");
    player.Until("ProfileScene");
    player.Tap("NameField");
    player.Type("Ada");
    player.Press("return");
    EXPECT_EQ(Values().playerName, "ADA");
    // Follows the order of the lessons without the hand, so each button must answer when its turn
    // comes.
    Tap({"SkinButton", "BaseButton", "RecruitButton", "RecruitGroup/Window/CloseButton", "MapButton"});
    player.Until("MapScene");
}

TEST_F(TutorialTest, LeadsBackFromALookAtTheBriefing)
{
    FollowHandUntil([] { return Values().currentTutorial == squad_tutorial::kAddHero; });
    player.Tap("BriefingButton");
    player.Wait(1);
    EXPECT_TRUE(playtest::IsShown("Briefing"));
    FollowHandIntoBattle();
    // stepsSeen runs on over both stretches, so the detour may neither lose a step nor add one.
    EXPECT_EQ(stepsSeen.size(), 15);
}

// The parameter is the step at which the lesson is broken off.
class TutorialRestartTest : public TutorialTest, public testing::WithParamInterface<int> {};

// Every step still to come is taught; a lesson broken off in the armour list goes on from the editor.
TEST_P(TutorialRestartTest, CanStillBeFinished)
{
    using namespace squad_tutorial;
    const int step = GetParam();
    FollowHandUntil([step] { return Values().currentTutorial == step; });
    RestartToBase();
    player.Wait(2);
    // The step itself must come back unchanged, even where the lesson will resume at an earlier
    // one.
    EXPECT_EQ(Values().currentTutorial, step);
    // Forgets what was taught before the restart, or the loop below could be satisfied by the
    // earlier steps.
    stepsSeen.clear();
    FollowHandIntoBattle();
    // The two steps inside the armour list resume at kOpenArmour, which has to be taught again to
    // reach them; each other step resumes where it was.
    const int resumed = step == kOpenBelts || step == kWearBelt ? kOpenArmour : step;
    for (int taught = resumed; taught <= kStartMission; ++taught) {
        EXPECT_TRUE(stepsSeen.contains(taught)) << "step " << taught << " skipped";
    }
    playtest::BoardPlayer(player).PlayToEnd();
    EXPECT_TRUE(Values().missionSuccess);
    EXPECT_FALSE(Values().InTutorial());
}

TEST_F(TutorialTest, WaitsForAMissionWhenTheSquadIsOpenedFromTheBase)
{
    FollowHandUntil([] { return Values().currentTutorial == squad_tutorial::kOpenEditor; });
    RestartToBase();
    player.Tap("SquadButton");
    player.Until("RosterScene");
    player.Wait(1);
    EXPECT_TRUE(playtest::IsShown("Hero0/EditButton"));
    // The button is in sight but must not answer, and the step must not move on, while no mission
    // has been chosen.
    EXPECT_FALSE(player.CanTap("Hero0/EditButton"));
    EXPECT_EQ(Values().currentTutorial, squad_tutorial::kOpenEditor);
    // The hand leads on to the map, where a mission is chosen.
    FollowHandIntoBattle();
    EXPECT_TRUE(stepsSeen.contains(squad_tutorial::kWearBelt));
}

// The end of the range is left out, so this runs steps 0 to 14, the fifteen that the hand leads
// through.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, TutorialRestartTest, testing::Range(0, 15));

} // namespace
} // namespace game
