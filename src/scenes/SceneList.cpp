/*
 * Pairs each scene's name with the function that builds it, in one list whose positions serve as
 * scene indices. An entry's place therefore matters as much as its content: without GoalsScene at
 * 4, MissionScene would move from 5 to 4 and the later ones with it.
 */
#include "scenes/SceneList.h"

#include "scenes/base/BaseScene.h"
#include "scenes/daily_bonus/DailyBonusScene.h"
#include "scenes/map/MapScene.h"
#include "scenes/mission/MissionScene.h"
#include "scenes/profile/ProfileScene.h"
#include "scenes/roster/RosterScene.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/victory/WinGameScene.h"

namespace game::scenes {
namespace {

void BuildEmptyScene(engine::SceneObject& /*root*/) {}

} // namespace

std::vector<engine::SceneDefinition> SceneList()
{
    return {
        {"SplashScene", BuildSplashScene},
        {"BaseScene", BuildBaseScene},
        {"MapScene", BuildMapScene},
        {"RosterScene", BuildRosterScene},
        // Nothing loads this one; it only holds its index.
        {"GoalsScene", BuildEmptyScene},
        {"MissionScene", BuildMissionScene},
        {"ProfileScene", BuildProfileScene},
        {"WinGameScene", BuildWinGameScene},
        {"DailyBonusScene", BuildDailyBonusScene},
    };
}

} // namespace game::scenes
