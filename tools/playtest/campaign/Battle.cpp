#include "playtest/campaign/Battle.h"

#include "battle/flow/ActionManager.h"
#include "core/DefaultGameValues.h"
#include "missions/MissionEnd.h"
#include "playtest/BoardPlayer.h"
#include "playtest/campaign/FieldKit.h"
#include "playtest/campaign/Hands.h"

namespace playtest {
namespace {

using namespace game;

void PlayBoard(Player& player, BattleResult& result)
{
    constexpr int kMostTurns = 2000;

    BoardPlayer board(player);
    for (int turn = 0; board.AwaitTurn(); ++turn) {
        if (turn == kMostTurns) {
            throw Stall("the battle does not end");
        }
        if (UseItemInNeed(player)) {
            ++result.items;
        }
        board.PlayTurn();
    }
    result.moves += board.Moves();
}

/// Goes on into the laboratory, if there is one.
void PlayToResult(Player& player, BattleResult& result)
{
    engine::Ref<ActionManager> battle;
    while (!battle) {
        battle = ActionManager::Instance;
        PlayBoard(player, result);
        player.Until([&] { return !battle || IsShown("ContinueButton"); }, "the result or the laboratory");
    }
    result.won = Values().missionSuccess;
}

/// Only with the end in sight.
bool IsReviveWorthIt()
{
    const ActionManager& battle = *ActionManager::Instance;
    return Values().gold >= MissionEnd::RevivePrice() && battle.currentWave + 2 >= std::ssize(battle.missionWaves);
}

} // namespace

BattleResult FightBattle(Hands& hands, bool mayRevive)
{
    Player& player = hands.player;
    BattleResult result;
    player.Until("MissionScene");
    PlayToResult(player, result);
    if (!result.won && mayRevive && IsReviveWorthIt()) {
        ++result.revives;
        hands.Tap("RetryButton");
        player.Until([] { return !IsShown("ResultPanel"); }, "the revive");
        PlayToResult(player, result);
    }
    hands.Tap("ContinueButton");
    player.Until([] { return !InScene(SceneName::MissionScene); }, "the way out");
    player.Wait(1);

    result.celebrated = InScene(SceneName::WinGameScene);
    if (result.celebrated) {
        hands.Tap("MapButton");
        hands.AwaitScene(SceneName::MapScene);
    }
    return result;
}

} // namespace playtest
