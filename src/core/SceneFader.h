#pragma once

#include "core/SceneName.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Curve.h"

namespace engine {
class UiGroup;
}

namespace game {

/// The only way out of a scene. It saves what has changed, covers the screen and picks the next scene's music.
/// Only the battle is entered with a fade; the same cover hides the paid revive.
class SceneFader : public engine::Behaviour {
public:
    /// The full-screen cover, with an opacity group.
    engine::Ref<engine::SceneObject> img;
    /// Shown on the cover while the battle loads.
    engine::Ref<engine::SceneObject> missionImage;
    engine::Curve curve;

    /// Clicks, remembers this scene in `goBack` and leaves it.
    void GoToScene(SceneName scene);
    void GoToScene(std::string_view scene);
    void FadeTo(SceneName scene);

    void ReviveFade();
    /// To be started on this behaviour once the squad stands again.
    engine::Routine ReviveFadeIn();

    static void UpdatePlayerChanged();
    static void UpdateHeroesChanged();

private:
    void OnActivate() override;

    void SetUpScene();
    engine::Routine FadeIn();
    engine::Routine FadeOut(SceneName scene);
    engine::Routine ReviveFadeOut();
    /// Takes the cover from `from` (0 or 1) to the other end.
    engine::Routine Sweep(float from, float perSecond, bool withMusic);

    engine::Ref<engine::UiGroup> cover_;
    engine::TaskHandle fadeIn_;
};

} // namespace game
