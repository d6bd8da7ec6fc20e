/*
 * Plays the tile board inside a running mission and checks what moves do to the tiles, the heroes
 * and the game state. A test calls Start, which loads the scene and waits for the first turn, then
 * lays out a known board and swaps or taps through the hand. It runs frames to a certain moment or
 * to the end of the move before it looks at the result. The last suite makes long runs of random
 * moves and checks after each that the board is whole.
 */
#include "battle/units/Zombie_actions.h"
#include "board/ClassMembers.h"
#include "board/PuzzleManager.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/DefaultGameValues.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

using playtest::Cell;

// These index the classes in the order used by Lay, and also the counters that the puzzle keeps
// for each class.
constexpr int kGunner = 0;
constexpr int kRecon = 1;

// Row 0 is the bottom row. The text is a class name, with a suffix such as "_B" for a special
// tile.
struct Token {
    int row;
    int column;
    const char* text;
};

/// With these, the tile at (1, 2) completes three gunners in the bottom row.
const std::vector<Token> kThreeGunners{{0, 1, "gunner"}, {1, 2, "gunner"}};
// Column 0 of the bottom row is a gunner in Lay's pattern already. Once the tile from (1, 2) drops
// in, the run covers columns 0 to 3.
const std::vector<Token> kFourGunners{{0, 1, "gunner"}, {1, 2, "gunner"}, {0, 3, "gunner"}};

// The added tokens come last, and Lay writes them in order, so they win where a cell is named
// twice.
std::vector<Token> With(std::vector<Token> tokens, const std::vector<Token>& more)
{
    tokens.insert(tokens.end(), more.begin(), more.end());
    return tokens;
}

/// A real battle, against enemies that neither fall nor do much harm.
class Board : public testing::Test {
protected:
    // The player is created here and not with the fixture, because its options differ between
    // tests. Toughen comes after the first turn is awaited, when the enemies and the squad are
    // there to be changed.
    void Start(const playtest::RunOptions& options = {}, const std::function<void()>& adjust = {})
    {
        player.emplace(options);
        hand.emplace(*player);
        player->StartIn("MissionScene", 3, adjust);
        ASSERT_TRUE(hand->AwaitTurn());
        Toughen();
    }

    static void Toughen()
    {
        constexpr float kPlenty = 1e6f;
        // Reaches only the enemies present now; those that enter later need another call.
        for (Zombie_actions* enemy : ActionManager::Instance->EnemyHolder->FindAllInChildren<Zombie_actions>()) {
            enemy->health = enemy->startHealth = kPlenty;
        }
        for (const auto& member : ActionManager::Instance->squadMemberScript) {
            member->health = member->maxHealth = kPlenty;
        }
    }

    /// The tokens go on a board that has no move of its own.
    static void Lay(const std::vector<Token>& tokens)
    {
        constexpr std::array kClasses{"gunner", "recon", "sniper", "medic", "familiar"};
        DebugUtilities::TokenGrid grid(6);
        for (int cell = 0; cell < 36; ++cell) {
            // The class is (column + 2 * row) % 5, so equal classes lie a knight's move apart and
            // no single swap lines up three. Cell (1, 2), for example, gives (2 + 2) % 5 = 4, a
            // familiar.
            grid.at(cell / 6).emplace_back(kClasses.at((cell % 6 + cell / 6 * 2) % 5));
        }
        for (const Token& token : tokens) {
            grid.at(token.row).at(token.column) = token.text;
        }
        Puzzle().LayOutBoard(grid);
    }

    static PuzzleManager& Puzzle() { return *PuzzleManager::Instance; }
    static Shape& At(int row, int column) { return *Puzzle().shapes->At(row, column); }
    // Goes from the class to the squad slot of its first member. The class must have one, or at
    // throws.
    static Hero_actions& Hero(int heroClass)
    {
        const ActionManager& battle = *ActionManager::Instance;
        return *battle.squadMemberScript.at(battle.tileSquadMembers.at(heroClass).at(0));
    }
    static TileGroup TilesOf(BonusType kind)
    {
        TileGroup tiles = Puzzle().shapes->Tiles();
        std::erase_if(tiles, [kind](const Tile& tile) { return tile->Bonus != kind; });
        return tiles;
    }

    void MatchGunners() { hand->Swap({1, 2}, {0, 2}); }
    // Any state but Animating ends the wait, so callers that need a certain state check it
    // themselves.
    void FinishMove()
    {
        player->Until([] { return Puzzle().state != GameState::Animating; }, "the move's end");
    }
    Shape& Await(BonusType kind)
    {
        player->Until([kind] { return !TilesOf(kind).empty(); }, "a tile", 5);
        return *TilesOf(kind).front();
    }

    // The ASSERT macros leave only this function. A caller that must stop as well wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    static void ExpectWholeBoard()
    {
        std::set<const Shape*> distinct;
        for (int cell = 0; cell < 36; ++cell) {
            const Shape& tile = At(cell / 6, cell % 6);
            distinct.insert(&tile);
            ASSERT_EQ(tile.Row * 6 + tile.Column, cell);
            ASSERT_TRUE(tile.Object().IsSwitchedOn());
            ASSERT_LT(glm::distance(tile.Object().Position(), PuzzleManager::CellCenter(tile.Row, tile.Column)), 1e-3f);
        }
        // Counts the shown tiles in the whole pool, which finds one that was left showing after it
        // had dropped out of the grid.
        const auto shown = std::ranges::count_if(Puzzle().UIPoolHolder->FindAllInChildren<Shape>(),
                                                 [](const Shape* tile) { return tile->Object().IsSwitchedOn(); });
        ASSERT_EQ(distinct.size(), 36U);
        ASSERT_EQ(shown, 36);
    }

    // The hand is built on the player, so it is declared after it and destroyed before it.
    std::optional<playtest::Player> player;
    std::optional<playtest::BoardPlayer> hand;
};

TEST_F(Board, ASwapThatMatchesNothingIsUndoneAndCostsNoTurn)
{
    Start();
    Lay(kThreeGunners);
    const std::string before = DebugUtilities::GetArrayContents(*Puzzle().shapes);
    hand->Swap({4, 4}, {4, 5});
    FinishMove();
    EXPECT_EQ(Puzzle().state, GameState::None);
    // The count of passes starts at 1 and stays there when nothing matched.
    EXPECT_EQ(Puzzle().timesRun, 1);
    EXPECT_EQ(DebugUtilities::GetArrayContents(*Puzzle().shapes), before);
    ExpectWholeBoard();

    const engine::SceneObject& hinted = Puzzle().PotentialMatches().at(0)->Object();
    // The hint starts between 1.9 and 2.1 seconds after the move: its tile still has its plain
    // size at the first check and has grown at the second.
    player->Wait(1.9f);
    EXPECT_FLOAT_EQ(hinted.LocalScale().x, Shape::kScale);
    player->Wait(0.2f);
    EXPECT_GT(hinted.LocalScale().x, Shape::kScale + 0.02f);
}

TEST_F(Board, TwoTapsSwapAndTheMatchedClassFiresWhileTheOthersRest)
{
    Start();
    Lay(kThreeGunners);
    const float staminaBefore = Hero(kGunner).stamina;
    Hero(kRecon).stamina = 0;
    hand->TapTile({1, 2});
    EXPECT_TRUE(Puzzle().selectionMark->IsSwitchedOn());
    hand->TapTile({0, 2});
    player->Wait(0.7f);
    EXPECT_FALSE(Puzzle().selectionMark->IsSwitchedOn());
    // Three tiles at 10 points each in the first pass. The class that fires gets no stamina, while
    // a resting one gains 25.
    EXPECT_EQ(Hero(kGunner).xp, 30);
    EXPECT_EQ(Hero(kGunner).stamina, staminaBefore);
    EXPECT_EQ(Hero(kRecon).stamina, 25);
    EXPECT_EQ(Hero(kGunner).fireTime, 0);
    // The order to fire comes after the points and while the move is still running. Were the turn
    // handed over first, the squad would have nothing to do.
    player->Until([] { return Hero(kGunner).fireTime > 0; }, "the order to fire", 0.7f);
    EXPECT_EQ(Puzzle().state, GameState::Animating) << "the order must arrive before the hand-over";
}

TEST_F(Board, ACascadeDeepensTheCombo)
{
    Start();
    // The swap puts gunners in columns 0 to 2 of the top row. When they go, the tiles below rise,
    // and row 4 brings snipers to columns 1 and 2, next to the one waiting at (5, 3). That makes
    // the second match.
    Lay({{5, 1, "gunner"}, {4, 1, "sniper"}, {5, 3, "sniper"}});
    hand->Swap({4, 2}, {5, 2});
    player->Until([] { return Puzzle().timesRun == 2; }, "the second pass", 2);
    player->Wait(0.2f);
    // The second pass doubles the points: three snipers * 2 * 10 = 60. New tiles may match too, so
    // these checks only set a lower bound.
    EXPECT_GE(Hero(2).xp, 3 * 2 * 10);
    FinishMove();
    EXPECT_GE(Puzzle().timesRun, 3);
    EXPECT_EQ(Values().highestCombo, Puzzle().timesRun);
}

TEST_F(Board, FourLeaveAGrenadeTileAndFiveAMortarTileWhereTheSwapEnded)
{
    Start();
    // For five, (0, 4) lengthens the run, and (0, 5), a gunner in the pattern, becomes a recon so
    // that it does not grow to six. In both cases the new tile must lie at (0, 2), where the
    // swapped gunner ended.
    for (const auto& [tokens, kind] :
         {std::pair(kFourGunners, BonusType::DestroyWholeAdjacent),
          std::pair(With(kFourGunners, {{0, 4, "gunner"}, {0, 5, "recon"}}), BonusType::DestroyWholeClass)}) {
        Lay(tokens);
        MatchGunners();
        const Shape& tile = Await(kind);
        EXPECT_EQ((Cell{tile.Row, tile.Column}), (Cell{0, 2}));
        EXPECT_EQ(tile.Type, "gunner");
        ASSERT_TRUE(hand->AwaitTurn());
    }
    EXPECT_GE(Values().highestMatch, 5);
}

TEST_F(Board, BlastsChainClearInfectionAndHoldTheMoveForTheirShells)
{
    Start();
    // The tapped tile reaches the infected one above it and the gunner's bonus beside it, which in
    // turn sets off the recon's at (3, 5).
    Lay(With(kThreeGunners, {{3, 3, "familiar_B"}, {3, 4, "gunner_B"}, {3, 5, "recon_B2"}}));
    At(4, 3).OnSpecialInfect();
    hand->TapTile({3, 3});
    player->Wait(0.9f);
    EXPECT_TRUE(TilesOf(BonusType::specialInfect).empty());
    EXPECT_EQ(Hero(kGunner).xp, 25) << "blasted plain tiles earn nothing";
    EXPECT_EQ(Hero(kRecon).xp, 50);
    // The squad crouches while shells fall, and the move may not end before the last explosion is
    // gone.
    EXPECT_TRUE(Hero(kGunner).isCrouch);
    FinishMove();
    EXPECT_FALSE(playtest::IsShown("mortarExplosion"));
    EXPECT_FALSE(Hero(kGunner).isCrouch);
    ExpectWholeBoard();
}

TEST_F(Board, ShellsFromTheInventoryNeitherStallAMoveNorEndOne)
{
    Start();
    Lay(kThreeGunners);
    Puzzle().useMortarStrike = true;
    Puzzle().DoMortars({5});
    // A swap without a match is made while the shells are under way. It must come back to None and
    // not get stuck in Animating.
    hand->Swap({4, 4}, {4, 5});
    FinishMove();
    EXPECT_EQ(Puzzle().state, GameState::None);

    Puzzle().useMortarStrike = false;
    Puzzle().DoMortars({25});
    // The shells end while the inventory is open, and their end must not hand the board to the
    // player.
    Puzzle().state = GameState::InventoryMenu;
    player->Wait(6);
    EXPECT_EQ(Puzzle().state, GameState::InventoryMenu);
    EXPECT_FALSE(Hero(kGunner).isCrouch);
}

TEST_F(Board, AnAimedStrikeWithNobodyToAimAtStillFalls)
{
    Start();
    const auto enemies = ActionManager::Instance->EnemyHolder->FindAllInChildren<Zombie_actions>();
    for (Zombie_actions* enemy : enemies) {
        enemy->isDead = true;
    }
    Puzzle().useMortarStrike = true;
    Puzzle().DoMortars({5});
    // No frame has run since the call, so the first explosion has to show at once even with all
    // enemies dead.
    EXPECT_TRUE(playtest::IsShown("mortarExplosion"));
}

TEST_F(Board, AGroupStillFiresWhenOneOfItsTilesIsInfectedBeforeItsTurn)
{
    Start();
    // One swap completes two runs: gunners in columns 0 to 2 of the bottom row, and recons in
    // columns 2 to 4 of the row above.
    Lay(With(kThreeGunners, {{0, 2, "recon"}, {1, 3, "recon"}, {1, 4, "recon"}}));
    hand->TapTile({1, 2});
    hand->TapTile({0, 2});
    // An empty cell at (0, 0) means that the gunners are gone while the recons still wait for
    // their turn.
    player->Until([] { return !Puzzle().shapes->At(0, 0); }, "the first group's removal", 1);
    At(1, 4).OnSpecialInfect();
    player->Wait(0.2f);
    // Two of the three recons are left and count 10 each; the infected one earns nothing.
    EXPECT_EQ(Hero(kRecon).xp, 20);
}

TEST_F(Board, OnlyOneTileIsExplainedAtATime)
{
    // Zero marks an explanation that has not been given yet.
    Start({}, [] { Values().eventPopUps.at(1) = Values().eventPopUps.at(3) = 0; });
    Lay(kFourGunners);
    // The next attack is the third in a row and overheats the class, so a match of four brings two
    // new kinds of tile at once. Only the grenade tile is explained; entry 3 stays 0, and the
    // other explanation remains due.
    Puzzle().timesClassAttacked.at(kGunner) = 2;
    MatchGunners();
    player->Until("GrenadeTilePopUp");
    EXPECT_EQ(engine::TimeScale(), 0);
    EXPECT_EQ(TilesOf(BonusType::specialOverheat).size(), 1U);
    EXPECT_EQ(Values().eventPopUps.at(3), 0);
    EXPECT_FALSE(player->CanTap("OptionsButton"));
    player->Tap("GotItButton");
    EXPECT_EQ(Puzzle().state, GameState::Animating);
    EXPECT_TRUE(hand->AwaitTurn());
}

TEST_F(Board, AnOverheatJamsItsClassUntilItsTileIsMatchedOrRunsOut)
{
    Start();
    Lay(kThreeGunners);
    Puzzle().timesClassAttacked.at(kGunner) = 2;
    MatchGunners();
    EXPECT_EQ(Await(BonusType::specialOverheat).Type, "gunner");
    ASSERT_TRUE(hand->AwaitTurn());

    Lay(kThreeGunners);
    // The tile and the class counter belong together and are set as a pair. The tile lies in the
    // run that MatchGunners completes, so the match cools the class down and earns no points.
    At(0, 0).OnSpecialOverheat();
    Puzzle().classHasOverheat.at(kGunner) = 6;
    const int xpBefore = Hero(kGunner).xp;
    MatchGunners();
    player->Wait(0.3f);
    EXPECT_EQ(Hero(kGunner).xp, xpBefore);
    EXPECT_NE(playtest::TextOf(Puzzle().SkillText->Object()).find("COOL DOWN"), std::string::npos);
    EXPECT_EQ(Puzzle().classHasOverheat.at(kGunner), 0);
    ASSERT_TRUE(hand->AwaitTurn());

    Lay(kThreeGunners);
    At(0, 0).OnSpecialOverheat();
    Puzzle().classHasOverheat.at(kGunner) = 6;
    // The first check shows 6 without counting down. The sixth would show 1, but turns the tile
    // back into a plain one instead.
    for (const int shown : {6, 5, 4, 3, 2, Shape::kNoCounter}) {
        Puzzle().CheckPuzzleCounters(false);
        EXPECT_EQ(At(0, 0).OverHeatCounter, shown);
    }
    EXPECT_EQ(At(0, 0).Bonus, BonusType::tile);
}

TEST_F(Board, AFallenHeroWithStarsGetsATileThatRevives)
{
    Start();
    Hero_actions& recon = Hero(kRecon);
    recon.stars = 2;
    // A stomp can be dodged, so the blow is repeated until one has killed.
    while (!recon.isDead) {
        recon.TakeDamage(1e7f, DamagedBy::Stomp, 0);
    }
    Lay(kThreeGunners);
    MatchGunners();
    EXPECT_EQ(Await(BonusType::specialRevive).ReviveCounter, 4);
    ASSERT_TRUE(hand->AwaitTurn());

    // The recon at (0, 1) comes from the pattern, so the swap lines up three with the revive tile
    // at column 0.
    Lay({{0, 0, "recon_S"}, {1, 2, "recon"}});
    hand->Swap({1, 2}, {0, 2});
    player->Wait(0.3f);
    EXPECT_FALSE(recon.isDead);
    EXPECT_EQ(recon.health, recon.maxHealth);
    // Two stars give 54, where SquadTest expects 52 for one star.
    EXPECT_EQ(recon.isDisguised, 54);
    EXPECT_EQ(Values().FindHero(recon.heroID)->medBay, "");
}

TEST_F(Board, ABoardWithoutAMoveIsReshuffledEvenWhenItIsAllInfected)
{
    Start();
    // The token only adds a bonus to a cell that is a recon anyway, so the board still has no move
    // and is reshuffled at once. The bonus tile must survive that.
    Lay({{2, 2, "recon_B"}});
    EXPECT_EQ(Puzzle().state, GameState::Animating);
    FinishMove();
    EXPECT_EQ(TilesOf(BonusType::DestroyWholeAdjacent).size(), 1U);
    EXPECT_EQ(Puzzle().PotentialMatches().size(), 3U);
    ExpectWholeBoard();

    for (const Tile& tile : Puzzle().shapes->Tiles()) {
        tile->OnSpecialInfect();
    }
    // Infected tiles never match, so this swap fails, and the check for moves after it has to
    // replace the whole board with plain tiles.
    hand->Swap({0, 0}, {0, 1});
    FinishMove();
    EXPECT_EQ(Puzzle().state, GameState::None);
    EXPECT_EQ(TilesOf(BonusType::tile).size(), 36U);
    ExpectWholeBoard();
}

TEST_F(Board, AMoveThatOutlastsTheSquadLeavesTheDefeatAndTheBoardWhole)
{
    Start();
    Lay(kFourGunners);
    MatchGunners();
    // Ends the mission in the middle of the move. The move must still fill the board, but may not
    // overwrite MissionOver with a state of its own.
    ActionManager::Instance->MissionEnded(false);
    ActionManager::Instance->puzzleArea->SetActive(false);
    player->Wait(8);
    EXPECT_EQ(Puzzle().state, GameState::MissionOver);
    ExpectWholeBoard();
}

TEST_F(Board, TheTutorialPointsAtItsOneMoveUntilTheFirstPress)
{
    Start({}, [] { Values().gameTutorials = 1; });
    EXPECT_TRUE(Puzzle().tutorialHand->IsActive());
    // Tiles (4, 2) and (5, 2) wait in column 2, and moving (3, 1) one column to the right
    // completes three.
    EXPECT_EQ(Puzzle().PotentialMatches(), (TileGroup{At(4, 2), At(5, 2), At(3, 1)}));
    EXPECT_THROW(Puzzle().GetSpecificCandyOrBonusForPremadeLevel("gunner_X"), std::runtime_error);
    // Plain tiles are found by their type, the rarer ones by their templates' names.
    for (const auto& [token, name] : std::vector<std::pair<const char*, const char*>>{{"eco", "tile_recon"},
                                                                                      {"al_S", "special_gunner"},
                                                                                      {"2_B2", "bonus2_gunner"},
                                                                                      {"medic_B", "bonus_medic"}}) {
        EXPECT_EQ(Puzzle().GetSpecificCandyOrBonusForPremadeLevel(token).Name(), name) << token;
    }
    EXPECT_THROW(Puzzle().GetSpecificCandyOrBonusForPremadeLevel("al"), std::runtime_error);
    hand->Swap({3, 1}, {3, 2});
    EXPECT_FALSE(Puzzle().tutorialHand->IsActive());
    EXPECT_EQ(Values().gameTutorials, 0);
    EXPECT_EQ(Hero(kGunner).xp, 30);
}

class RandomMoves : public Board, public testing::WithParamInterface<int> {};

TEST_P(RandomMoves, AlwaysLeaveAWholeBoardAndHandTheTurnOn)
{
    constexpr int kMoves = 1500;

    // The frame rate also seeds the random numbers, so each of the two runs repeats exactly.
    Start({.fps = GetParam()});
    engine::Random random(GetParam());
    while (hand->Moves() < kMoves) {
        // Enemies may have entered since the last move. Without this a side could fall and end the
        // mission before the moves are done.
        Toughen();
        if (random.Int(0, 2) == 0) {
            ASSERT_TRUE(hand->PlayTurn());
        } else {
            // The upper bound of Int is excluded, so from lies in 0 to 4 and its partner, one row
            // up or one column to the right, stays on the board. Most such swaps match nothing,
            // which tests undoing as well.
            const Cell from{random.Int(0, 5), random.Int(0, 5)};
            const int up = random.Int(0, 2);
            hand->Swap(from, {from.row + up, from.column + 1 - up});
        }
        ASSERT_TRUE(hand->AwaitTurn());
        ASSERT_NO_FATAL_FAILURE(ExpectWholeBoard()) << "after move " << hand->Moves();
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, RandomMoves, testing::Values(30, 5));

} // namespace
} // namespace game
