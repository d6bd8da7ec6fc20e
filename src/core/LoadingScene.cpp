#include "core/LoadingScene.h"

#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "engine/scene/Scenes.h"

namespace game {

void LoadingScene::OnFirstFrame()
{
    StartRoutine(StartUp());
    StartRoutine(LoadAsyncOperation());
}

engine::Routine LoadingScene::StartUp()
{
    co_await engine::NextFrame();
    if (!DefaultGameValues::Instance) {
        sharedObjects.Copy();
    }
}

engine::Routine LoadingScene::LoadAsyncOperation()
{
    constexpr float kSplashSeconds = 3;

    auto& scenes = engine::Service<engine::Scenes>();
    scenes.LoadInBackground(static_cast<int>(SceneName::BaseScene), false);
    co_await engine::Seconds(kSplashSeconds);
    scenes.AllowActivation(true);
}

} // namespace game
