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

/// Only in the second half of the way.
bool IsReviveWorthIt()
{
    const ActionManager& battle = *ActionManager::Instance;
    const bool isFarOn = Values().inLab || 2 * battle.currentWave >= std::ssize(battle.missionWaves);
    return isFarOn && Values().gold >= MissionEnd::RevivePrice();
}

} // namespace

BattleResult FightBattle(Hands& hands, int mostRevives)
{
    Player& player = hands.player;
    BattleResult result;
    player.Until("MissionScene");
    PlayToResult(player, result);
    while (!result.won && result.revives < mostRevives && IsReviveWorthIt()) {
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
