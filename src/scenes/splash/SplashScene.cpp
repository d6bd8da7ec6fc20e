/*
 * Puts the title picture on a screen of its own and gives that screen the LoadingScene, which
 * receives the shared objects.
 */
#include "scenes/splash/SplashScene.h"

#include "core/LoadingScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/TitlePicture.h"
#include "scenes/shared/SharedObjects.h"

namespace game::scenes {

using namespace kit;

void BuildSplashScene(SceneObject& root)
{
    SceneObject& screen = AddScreen(root, "Splash");
    AddTitlePicture(screen);
    screen.Add<LoadingScene>().sharedObjects = SharedObjects();
}

} // namespace game::scenes
