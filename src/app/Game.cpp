/*
 * Sets up the world's services and only then asks for the splash scene, so that the first scene
 * finds the data folder, settings, video provider and scene list in place. Save and UnsavedWarning
 * both depend on DefaultGameValues::Instance. Until it exists there is no progress to write or to
 * warn of, so both do nothing.
 */
#include "app/Game.h"

#include "core/DefaultGameValues.h"
#include "core/SaveNotice.h"
#include "core/SceneName.h"
#include "core/storage/SaveHealth.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scenes.h"
#include "scenes/SceneList.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/shop/LocalVideos.h"

#include <fmt/format.h>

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

std::string Game::UnsavedWarning() const
{
    const SaveTrouble trouble = engine::Service<SaveHealth>().Trouble();
    if (trouble == SaveTrouble::none || !DefaultGameValues::Instance) {
        return {};
    }
    return fmt::format("{}\n\n{}", UnsavedAtClose(), SaveNews(trouble));
}

} // namespace game
