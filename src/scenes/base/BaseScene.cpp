#include "scenes/base/BaseScene.h"

#include "base/Base.h"
#include "core/Line.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/FaderPanel.h"
#include "scenes/panels/GoalPopUp.h"
#include "scenes/panels/LanguagePanel.h"

namespace game::scenes {

using namespace kit;

void BuildBaseScene(SceneObject& root)
{
    auto& base = root.AddChild("Base").AddDisabled<Base>();
    SceneFader& fader = AddSceneFader(root);
    base.goalPopUp = AddGoalPopUp(root);

    SceneObject& screen = AddScreen(root, "BaseCanvas");
    AddBackdrop(screen);
    const Button map = AddButton(
        screen, "MapButton", Bottom(kMainButtonSize, {0, kMargin}), Tone::Go, Line::Continue,
        [&fader] { fader.GoToScene(SceneName::MapScene); }, "icons/map");
    base.uncollectedGoals = AddBadge(map.object, "UncollectedGoals").object;

    AddLanguagePanel(root, base);
}

} // namespace game::scenes
