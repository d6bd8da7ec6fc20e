/*
 * Plays a battle or the daily bonus turn by turn with nothing but taps and drags. Each turn starts
 * in AwaitTurn, which closes lesson pop-ups until the board takes input or the game is over. Then
 * UseReadySkill may tap a hero's bar; failing that, MakeBestMove scores taps and neighbouring
 * swaps on a BoardView copy and plays the best. Several helpers need a board to exist, so a wait
 * or an IsOver check has to come first.
 */
#include "playtest/BoardPlayer.h"

#include "board/ClassMembers.h"
#include "board/PuzzleManager.h"
#include "core/ClassType.h"
#include "core/Constants.h"
#include "playtest/Player.h"

#include <algorithm>

namespace playtest {
namespace {

using game::ActionManager;
using game::BonusType;
using game::GameState;
using game::PuzzleManager;

constexpr const char* kCloseLesson = "GotItButton";

struct Move {
    Cell from;
    /// The same cell for a tap.
    Cell to;
    // Stays -1 when no move was found, which MakeBestMove tests; a tap worth 0 still beats it.
    float worth = -1;
};

engine::Vec2 PixelOf(Cell cell)
{
    return Player::PixelOf(PuzzleManager::CellCenter(cell.row, cell.column));
}

// A missing board counts as over, so a wait that tests this does not hang on it.
bool IsOver()
{
    return !PuzzleManager::Instance || PuzzleManager::Instance->state == GameState::MissionOver;
}

/// How many heroes such a tile sets to work; in the daily bonus, whether it fills a bar.
float Takers(int kind)
{
    if (!PuzzleManager::InMission()) {
        return kind <= static_cast<int>(game::ClassType::medbay) ? 1 : 0;
    }
    const bool isJammed = PuzzleManager::Instance->classHasOverheat.at(kind) > 0;
    return isJammed ? 0 : static_cast<float>(game::LivingMembersOf(kind).size());
}

/// In the shots of plain tiles.
float WorthOfTile(const BoardView::Face& face)
{
    constexpr float kGrenade = 5;
    constexpr float kVolley = 9;
    constexpr float kRevive = 20;
    constexpr float kCoolDown = 4;

    // In a mission with three living heroes of the class, a grenade tile is worth 15, while a
    // whole-class tile is worth 9 for one hero or for three. Both are 0 if the class has overheat
    // or nobody left.
    switch (face.bonus) {
    case BonusType::DestroyWholeAdjacent:
        return kGrenade * Takers(face.kind);
    case BonusType::DestroyWholeClass:
        return kVolley * std::min(Takers(face.kind), 1.0f);
    case BonusType::specialRevive:
        return kRevive;
    case BonusType::specialOverheat:
        return kCoolDown;
    default:
        return Takers(face.kind);
    }
}

float WorthOfMatch(const BoardView& view, const std::vector<Cell>& match)
{
    constexpr float kTowardBonusTile = 3;
    // Tiles collapse upward, so a match high on the board stirs more of it.
    constexpr float kPerRow = 0.01f;

    float worth =
        kTowardBonusTile * std::max(static_cast<float>(std::ssize(match) - game::Constants::MinimumMatches), 0.0f);
    for (const Cell cell : match) {
        // The row term keeps a match above 0 even when no hero takes its tiles, so BestMove still
        // considers it: such a tile in row 0 adds 0.01.
        worth += WorthOfTile(view.At(cell)) + kPerRow * static_cast<float>(cell.row + 1);
    }
    return worth;
}

Move BestMove(BoardView view)
{
    Move best;
    // Only a strictly greater worth replaces the best, so on a tie the move found first stays, and
    // the search starts at the bottom row.
    const auto consider = [&best](const Move& move) { best = move.worth > best.worth ? move : best; };
    for (const Cell cell : view.Cells()) {
        if (game::FiresOnTap(view.At(cell).bonus)) {
            consider({cell, cell, WorthOfTile(view.At(cell))});
        }
        // The right and upper neighbours are enough: the pairs to the left and below were already
        // tried from those cells.
        for (const Cell other : {Cell{cell.row, cell.column + 1}, Cell{cell.row + 1, cell.column}}) {
            if (!view.Has(other)) {
                continue;
            }
            view.Swap(cell, other);
            const float worth = WorthOfMatch(view, view.MatchAt(cell)) + WorthOfMatch(view, view.MatchAt(other));
            view.Swap(cell, other);
            if (worth > 0) {
                consider({cell, other, worth});
            }
        }
    }
    return best;
}

/// A medic keeps the healing until someone needs it.
bool IsSkillWanted(const game::Hero_actions& hero)
{
    constexpr float kHurt = 0.7f;

    return hero.classType != static_cast<int>(game::ClassType::medic) ||
           std::ranges::any_of(ActionManager::Instance->squadMemberScript, [](const auto& member) {
               return member && !member->isDead && member->health < kHurt * member->maxHealth;
           });
}

bool IsSquadBusy()
{
    return std::ranges::any_of(ActionManager::Instance->squadMemberScript, [](const auto& member) {
        return member && !member->isDead && (member->skillActivated || member->isAttack || member->isCharge);
    });
}

} // namespace

bool IsPlayersTurn()
{
    const PuzzleManager& board = *PuzzleManager::Instance;
    const bool hasTargets = !PuzzleManager::InMission() || ActionManager::Instance->enemiesAlive > 0;
    return board.shapes && hasTargets && (board.state == GameState::None || board.state == GameState::SelectionStarted);
}

bool BoardPlayer::AwaitTurn()
{
    while (true) {
        // IsOver has to come first, because IsPlayersTurn dereferences the board.
        player_.Until([] { return IsOver() || IsPlayersTurn() || IsShown(kCloseLesson); }, "the player's turn");
        if (!IsShown(kCloseLesson)) {
            return !IsOver();
        }
        player_.Tap(kCloseLesson);
    }
}

bool BoardPlayer::PlayTurn()
{
    if (!AwaitTurn()) {
        return false;
    }
    // UseReadySkill may have tapped a bar in vain, so the turn is awaited again. If the game ends
    // meanwhile, no move is made and the result is still true; the next call returns false.
    if (!UseReadySkill() && AwaitTurn()) {
        MakeBestMove();
    }
    return true;
}

void BoardPlayer::PlayToEnd(const std::function<void()>& beforeEachTurn)
{
    constexpr int kMostTurns = 2000;

    // Without this wait, a board not yet created would count as over and the loop would end before
    // the first turn.
    player_.Until([] { return static_cast<bool>(PuzzleManager::Instance); }, "a board");
    for (int turn = 0; AwaitTurn(); ++turn) {
        if (turn == kMostTurns) {
            throw Stall("the battle does not end");
        }
        if (beforeEachTurn) {
            beforeEachTurn();
        }
        PlayTurn();
    }
}

void BoardPlayer::Swap(Cell from, Cell to)
{
    if (!AwaitTurn()) {
        throw Failure("the game is over");
    }
    MakeMove(from, to);
}

void BoardPlayer::MakeMove(Cell from, Cell to)
{
    from == to ? player_.TapAt(PixelOf(from)) : player_.Drag(PixelOf(from), PixelOf(to));
    ++moves_;
}

bool BoardPlayer::UseReadySkill()
{
    constexpr float kLongestSkill = 20;
    constexpr float kGlance = 0.5f;

    if (!PuzzleManager::InMission()) {
        return false;
    }
    const ActionManager& battle = *ActionManager::Instance;
    for (const auto& member : battle.squadMemberScript) {
        if (!member || member->isDead || !member->skillReady || !IsSkillWanted(*member)) {
            continue;
        }
        player_.TapAt(Player::PixelOf(battle.statBars.at(member->squadNumber)->Position()));
        if (member->skillReady) {
            // The hero was busy; the skill keeps until the next turn.
            continue;
        }
        float watched = 0;
        // Waits at least one glance, so that the skill has time to show as activity, and at most
        // 40 of them, 20 seconds in all, in case the squad does not come to rest.
        do {
            player_.Wait(kGlance);
            watched += kGlance;
        } while (!IsOver() && IsSquadBusy() && watched < kLongestSkill);
        return true;
    }
    return false;
}

void BoardPlayer::MakeBestMove()
{
    // Needs a board, or Look has nothing to give; in PlayTurn, AwaitTurn has confirmed one just
    // before.
    const Move move = BestMove(*BoardView::Look());
    if (move.worth < 0) {
        // A first board may have no move: a failed swap makes it reshuffle.
        MakeMove({0, 0}, {0, 1});
    } else {
        MakeMove(move.from, move.to);
    }
}

} // namespace playtest
