#include "app/Game.h"

#include "engine/platform/DataFolder.h"
#include "engine/scene/Scenes.h"
#include "scenes/SceneList.h"

namespace game {

Game::Game(const GameSettings& settings)
{
    world_.Get<engine::DataFolder>().Open(settings.dataFolder);
    auto& scenes = world_.Get<engine::Scenes>();
    scenes.Define(scenes::SceneList());
    scenes.Load("SplashScene");
}

void Game::Save() {}

} // namespace game
