#include "scenes/SceneList.h"

namespace game::scenes {
namespace {

void BuildEmptyScene(engine::SceneObject& /*root*/) {}

} // namespace

std::vector<engine::SceneDefinition> SceneList()
{
    return {
        {"SplashScene", BuildEmptyScene},
        //
        {"BaseScene", BuildEmptyScene},
        //
        {"MapScene", BuildEmptyScene},
        //
        {"RosterScene", BuildEmptyScene},
        // Nothing loads this one; it only holds its index.
        {"GoalsScene", BuildEmptyScene},
        //
        {"MissionScene", BuildEmptyScene},
        //
        {"ProfileScene", BuildEmptyScene},
        //
        {"WinGameScene", BuildEmptyScene},
        //
        {"DailyBonusScene", BuildEmptyScene},
    };
}

} // namespace game::scenes
