#include "app/Game.h"

#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scenes.h"
#include "scenes/SceneList.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/shop/LocalVideos.h"

namespace game {

Game::Game(const std::filesystem::path& dataFolder, const GameSettings& settings)
{
    scenes::ReadAllCatalogues();
    world_.Get<engine::DataFolder>().Open(dataFolder);
    world_.Get<GameSettings>() = settings;
    world_.Get<engine::RewardedVideos>().SetProvider(std::make_unique<scenes::LocalVideos>());
    auto& scenes = world_.Get<engine::Scenes>();
    scenes.Define(scenes::SceneList());
    scenes.Load(NameOf(SceneName::SplashScene));
}

void Game::Save()
{
    if (DefaultGameValues::Instance) {
        Values().SaveEverything();
    }
}

} // namespace game
