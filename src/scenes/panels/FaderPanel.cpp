#include "scenes/panels/FaderPanel.h"

#include "scenes/kit/Kit.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr Line kMovingOut{252};

} // namespace

SceneFader& AddSceneFader(SceneObject& root)
{
    SceneObject& screen = AddScreen(root, "SceneFader", order::kFader);
    SceneObject& cover = AddBox(screen, "Cover");
    cover.Add<engine::UiGroup>();
    AddBackdrop(cover);

    SceneObject& picture = AddBox(cover, "MissionImage");
    AddImage(picture, "Rays", Center(Vec2(1500), {0, 160}), "kit/rays", color::kGold.WithAlpha(0.16f));
    AddIcon(picture, "Emblem", Center(Vec2(620), {0, 160}), "splash/emblem");
    AddLabel(picture, "Caption", MiddleBand(160, -300, kMargin), kMovingOut, text::kTitle.Size(120));

    auto& fader = screen.Add<SceneFader>();
    fader.img = cover;
    fader.missionImage = picture;
    return fader;
}

} // namespace game::scenes
