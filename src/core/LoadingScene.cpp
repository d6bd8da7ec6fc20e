#include "core/LoadingScene.h"

#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "engine/scene/Scenes.h"
#include "missions/layouts/LayoutTable.h"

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
    // The briefing and the battle draw their waves from this table. Read behind the splash, it holds up neither.
    co_await engine::NextFrame();
    LayoutTable::Campaign();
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
