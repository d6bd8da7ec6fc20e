#include "scenes/splash/SplashScene.h"

#include "core/LoadingScene.h"
#include "engine/platform/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/SharedObjects.h"

namespace game::scenes {

using namespace kit;

SceneObject& AddTitlePicture(SceneObject& canvas)
{
    // The picture is as wide as the widest canvas; narrower ones cut its sides off.
    constexpr Vec2 kPictureSize{engine::Screen::kCanvasHeight * engine::Screen::kWidestAspect,
                                engine::Screen::kCanvasHeight};

    SceneObject& title = AddBox(canvas, "TitlePicture");
    AddImage(title, "Picture", Center(kPictureSize), "splash/picture").takesTaps = true;
    AddIcon(title, "Emblem", Top(Vec2(480), {0, 150}), "splash/emblem");
    AddBox(title, "Name", Top({kSafeWidth, 280}, {0, 610}))
        .Add<engine::Label>("BRINDLEMARK", engine::TextStyle{.font = {.role = engine::FontRole::Title},
                                                             .material = engine::FontMaterial::Celebratory,
                                                             .size = 200,
                                                             .wraps = false});
    return title;
}

void BuildSplashScene(SceneObject& root)
{
    SceneObject& screen = AddScreen(root, "Splash");
    AddTitlePicture(screen);
    screen.Add<LoadingScene>().sharedObjects = SharedObjects();
}

} // namespace game::scenes
