/*
 * Builds a splash cover on a screen of its own, hands its parts to a SceneFader, and makes button
 * handlers that ask that fader for another scene.
 */
#include "scenes/panels/FaderPanel.h"

#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"
#include "scenes/panels/TitlePicture.h"

namespace game::scenes {

using namespace kit;

SceneFader& AddSceneFader(SceneObject& root)
{
    SceneObject& screen = AddScreen(root, "SceneFader", order::kFader);
    SceneObject& cover = AddBox(screen, "Cover");
    cover.Add<engine::UiGroup>();
    AddBackdrop(cover);

    SceneObject& picture = AddBox(cover, "MissionImage");
    AddFullPicture(picture, "splash/loading");
    AddIcon(picture, "Emblem", Top(Vec2(360), {0, 150}), "splash/emblem");
    AddLabel(picture, "Caption", MiddleBand(160, -850, kMargin), caption::kMovingOut, text::kTitle.Size(120));

    auto& fader = screen.Add<SceneFader>();
    fader.img = cover;
    fader.missionImage = picture;
    return fader;
}

std::function<void()> GoTo(SceneFader& fader, SceneName scene)
{
    // The fader is held by reference and the scene by value, so the handler must not be called
    // once the fader is gone.
    return [&fader, scene] { fader.GoToScene(scene); };
}

} // namespace game::scenes
