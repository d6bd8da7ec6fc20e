/*
 * Plays one battle from the loading of its scene until the game has left it again. FightBattle
 * alternates between PlayToResult, which plays boards until a result shows, and the retry button,
 * for as long as the battle is lost, revives are left and one seems worth its gold. All boards add
 * to the same BattleResult, so moves and items include those made after a revive or in the
 * laboratory.
 */
#include "playtest/campaign/Battle.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "missions/MissionEnd.h"
#include "playtest/BoardPlayer.h"
#include "playtest/campaign/FieldKit.h"
#include "playtest/campaign/Hands.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace game;

void PlayBoard(Player& player, BattleResult& result)
{
    BoardPlayer board(player);
    board.PlayToEnd([&] { result.items += UseItemInNeed(player) ? 1 : 0; });
    result.moves += board.Moves();
}

/// Goes on into the laboratory, if there is one.
void PlayToResult(Player& player, BattleResult& result)
{
    engine::Ref<ActionManager> battle;
    while (!battle) {
        battle = ActionManager::Instance;
        PlayBoard(player, result);
        // If the reference has emptied, the battle gave way to the laboratory, and the loop takes
        // up the new Instance. If it is still set, the result is on screen.
        player.Until([&] { return !battle || IsShown("ContinueButton"); }, "the result or the laboratory");
    }
    result.won = Values().missionSuccess;
}

/// Only in the second half of the way, and not for the remnant of a squad: those who fell above a laboratory stay
/// there.
bool IsReviveWorthIt()
{
    const ActionManager& battle = *ActionManager::Instance;
    const auto members =
        std::ranges::count_if(battle.squadMemberScript, [](const auto& member) { return static_cast<bool>(member); });
    // Doubling avoids a rounded half: of 7 waves, wave 3 gives 6 and is too early, wave 4 gives 8
    // and will do.
    const bool isFarOn = Values().inLab || 2 * battle.currentWave >= std::ssize(battle.missionWaves);
    return isFarOn && members >= kSquadSize - 1 && Values().gold >= MissionEnd::RevivePrice();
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
        // The old result has to be gone first, or its ContinueButton could pass for the next one.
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
